// The double-up round's shared switches, back to their values at program start.
#include "doubleup/sdubleup.h"

void SDubleUp::ResetStatics() {
  Step = 0;
  BigSmall = 0;
  DubleUpWinCount = 0;
  WinCount = 0;
}

void SDubleUp::DescribeStatics(engine::StateTable& t) {
  t.Int("SDubleUp.Step", &Step);
  t.Int("SDubleUp.BigSmall", &BigSmall);
  t.Int("SDubleUp.DubleUpWinCount", &DubleUpWinCount);
  t.Int("SDubleUp.WinCount", &WinCount);
}
