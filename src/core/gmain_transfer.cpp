// Counting a collected win into the credits: one credit a frame at first, then growing chunks
// while the scoring sound loops; a second request moves the rest at once. The credits are stored
// when the count is over.
#include "core/credits.h"
#include "core/gmain.h"

void GMain::WinToPoint() {
  if (WinPaidCanToCredit < 1) return;
  auto move = [](int amount) {
    WinPaid -= amount;
    Credits = credits::Add(Credits, amount);
  };
  if (WinPaidCanToCredit == 2) move(WinPaid);
  MainCount += world().deltaTime();
  bool chunks = true;
  if (MainCount > 2.5f) {
    WinnerPaidCount = 151;
  } else {
    ++WinnerPaidCount;
    chunks = WinnerPaidCount > 100;
  }
  if (chunks) {
    if (WinPaid >= 101) move(100);
    if (WinPaid >= 51) move(50);
    if (WinnerPaidCount > 150 && WinPaid >= 1001) move(1000);
  }
  if (WinPaid > 0) move(1);
  engine::AudioSource& audio = gameObject().audio();
  if (WinPaid == 0) {
    WinnerPaidCount = 0;
    WinPaidCanToCredit = 0;
    MainCount = 0;
    SaveCredits(world().store());
    audio.SetLoop(false);  // the clip that plays runs to its end
  }
  if (WinPaidCanToCredit != 0 && audio.clip() != "TolvanScore") {
    audio.SetClip("TolvanScore");
    audio.Play();
    audio.SetLoop(true);
  }
}
