// The bet indicator's switch and level ladder, back to their values at program start.
#include "display/sbetnum.h"

void SBetNum::ResetStatics() {
  SW = 0;
  Buf = kInitialBuf;
}

void SBetNum::DescribeStatics(engine::StateTable& t) {
  t.Int("SBetNum.SW", &SW);
  t.Int("SBetNum.Buf", Buf.data(), 20);
}
