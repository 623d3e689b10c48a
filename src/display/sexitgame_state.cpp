// The exit screen's switches, back to their values at program start.
#include "display/sexitgame.h"

void SExitGame::ResetStatics() {
  SW = 0;
  FlashSW = 0;
}

void SExitGame::DescribeStatics(engine::StateTable& t) {
  t.Int("SExitGame.SW", &SW);
  t.Int("SExitGame.FlashSW", &FlashSW);
}
