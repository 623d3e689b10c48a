// The panel's shared flash clock, back to its values at program start.
#include "controls/sbutton.h"

void SButton::ResetStatics() {
  CountFlash = 0;
  FlashSW = 0;
}

void SButton::DescribeStatics(engine::StateTable& t) {
  t.Float("SButton.CountFlash", &CountFlash);
  t.Int("SButton.FlashSW", &FlashSW);
}
