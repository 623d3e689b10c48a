// The card table's shared switches, back to their values at program start.
#include "table/spoker.h"

void SPoker::ResetStatics() {
  Fin = kInitialFin;
  SW = {};
  ScaleX0_4 = {};
  PicNumber = {};
  ScaleXMax = 0;
}

void SPoker::DescribeStatics(engine::StateTable& t) {
  t.Int("SPoker.Fin", Fin.data(), 5);
  t.Int("SPoker.SW", SW.data(), 5);
  t.Float("SPoker.ScaleX0_4", ScaleX0_4.data(), 5);
  t.Int("SPoker.PicNumber", PicNumber.data(), 5);
  t.Float("SPoker.ScaleXMax", &ScaleXMax);
}
