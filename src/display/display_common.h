// Small rules shared by the cabinet's meters, lamps, captions and pop-up screens: the seconds
// timers they run, the caption language they pick their pictures by, and how a screen closes.
#pragma once

#include "core/gmain.h"
#include "platform/engine.h"

namespace display {

// A seconds timer: below its threshold it gathers the frame's seconds and reports false; the
// first frame that finds it at or above the threshold reports true (the caller resets or
// subtracts).
inline bool TimerDone(float& count, float threshold, float deltaTime) {
  if (count < threshold) {
    count += deltaTime;
    return false;
  }
  return true;
}

// A blink timer: like TimerDone, but keeps the excess over the period so the rhythm does not
// drift with the frame rate.
inline bool BlinkDue(float& count, float period, float deltaTime) {
  if (!TimerDone(count, period, deltaTime)) return false;
  count -= period;
  return true;
}

// The captions are Chinese in language 1 and English otherwise (the machine runs in 2).
inline bool Chinese() { return GMain::ChineseOrEnglish == 1; }

// Index of a screen's language picture: 0 the Chinese, 1 the English one.
inline int LanguagePicture() { return Chinese() ? 0 : 1; }

// A screen that is done takes its picture and its object (with the buttons on it) away and asks
// the machine to release what nothing uses any more.
inline void CloseScreen(engine::Behaviour& screen) {
  screen.gameObject().DestroyMaterial();
  screen.world().Destroy(&screen.gameObject());
  GMain::UnloadResourcesSW = 1;
}

}  // namespace display
