// A button of the panel or of a pop-up screen: shows itself locked, blinking or pressed and runs
// its press. The panel's flash clock is shared by every button and by the digit meters.
#pragma once

#include "platform/engine.h"

class SButton : public engine::Behaviour {
 public:
  inline static float CountFlash = 0;  // the panel's flash clock, seconds
  inline static int FlashSW = 0;       // the panel's flash phase, 0 or 1

  static void ResetStatics();
  static void DescribeStatics(engine::StateTable& t);
};
