// The LED caption: scrolls leftwards across the cabinet at y 518, from x 812 to 216 at 50 units a
// second, and jumps back to the start, without end.
#pragma once

#include "platform/engine.h"

class SLEDword : public engine::Behaviour {
 public:
  static constexpr float kStartX = 812, kEndX = 216, kY = 518;
  static constexpr float kSpeed = 50;  // units per second

  void OnCreate() override;
  void OnFrame() override;

 private:
  void PlaceAtStart();
};
