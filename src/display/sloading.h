// The welcome screen's loading indicator: blinks in 0.15 s phases while the welcome counts its
// first 5 s, then steps back behind the screen picture.
#pragma once

#include "platform/engine.h"

class SLoading : public engine::Behaviour {
 public:
  float Count = 0;  // seconds in the current blink phase
  int Flash = 0;    // 1 in the dark phase

  void OnFrame() override;
};
