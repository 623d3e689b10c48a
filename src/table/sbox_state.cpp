// The hold boxes' shared marks and flash clock, back to their values at program start.
#include "table/sbox.h"

void SBox::ResetStatics() {
  Mode = {};
  Count = 0;
  Flash = 0;
}

void SBox::DescribeStatics(engine::StateTable& t) {
  t.Int("SBox.Mode", Mode.data(), 10);
  t.Float("SBox.Count", &Count);
  t.Int("SBox.Flash", &Flash);
}
