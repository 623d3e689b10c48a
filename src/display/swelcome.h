// The welcome screen shown when the machine comes up: its picture for 5 s while the loading
// indicator blinks, then the go button comes forward; after the press the neutral picture for 1 s,
// and the screen closes.
#pragma once

#include "platform/engine.h"

class SWelcome : public engine::Behaviour {
 public:
  // 0 counting 5 s (and after closing), 1 the wait is over, 2 the indicator is back, 3 the go
  // button is forward, 5 the go button was pressed, 6 closing, counting 1 s.
  inline static int SW = 0;
  static constexpr int kTextures = 3;  // Chinese, English, neutral

  float Count = 0;  // seconds of the current phase

  static void ResetStatics();
  static void DescribeStatics(engine::StateTable& t);

  void OnCreate() override;
  void OnFrame() override;
};
