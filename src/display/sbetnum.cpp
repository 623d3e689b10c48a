// The bet-level indicator: a level change shows the change picture for 0.1 s, then the new level
// and the stake that goes with it.
#include "display/sbetnum.h"

#include "core/gmain.h"
#include "display/display_common.h"

void SBetNum::OnCreate() { gameObject().SetMainTexture(1); }  // the machine starts at level 1

void SBetNum::OnFrame() {
  if (SW == 1) {
    SW = 2;
    Count = 0;
    gameObject().SetMainTexture(0);
  }
  if (SW == 2) {
    if (!display::TimerDone(Count, 0.1f, world().deltaTime())) return;
    Count = 0;
    SW = 0;
    // A level outside the ladder has no stake: the change ends and the stake stays as it was.
    if (GMain::Bet < 1 || GMain::Bet > 19) return;
    GMain::TotalBet = Buf[GMain::Bet] * GMain::D1or10or100;
    gameObject().SetMainTexture(GMain::Bet);
  }
}
