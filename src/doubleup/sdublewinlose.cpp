// The result caption of the double-up screen: blinks five times, then stays while the result is
// the round's news.
#include "doubleup/sdublewinlose.h"

#include "doubleup/sdubleup.h"

namespace {
constexpr float kTickSeconds = 0.1f;
constexpr int kSteadyFromTick = 11;

bool ResultOnShow(int step) { return step == 24 || step == 25 || step == 50 || step == 61; }
}  // namespace

void SDubleWinLose::OnCreate() {
  SW = 0;
  gameObject().SetMainTexture(0);
  gameObject().SetRendererEnabled(false);
  Step = 0;
}

void SDubleWinLose::OnFrame() {
  if (!ResultOnShow(SDubleUp::Step)) {
    gameObject().SetRendererEnabled(false);
    Step = 0;
    return;
  }
  // A result outside won, lost and won-on-a-seven has no picture: the caption keeps the one it has.
  if (SW >= 1 && SW <= 3) gameObject().SetMainTexture(SW - 1);
  if (Count < kTickSeconds) {
    Count += world().deltaTime();
    return;
  }
  Count -= kTickSeconds;
  Step += 1;
  gameObject().SetRendererEnabled(Step >= kSteadyFromTick || Step % 2 == 1);
}
