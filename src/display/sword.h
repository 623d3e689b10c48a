// The step caption: tells the player what the machine waits for, alternating the two pictures of
// the step's pair every 0.2 s at the bet (100), hold (200) and win (310) steps, dark otherwise.
#pragma once

#include "platform/engine.h"

class SWord : public engine::Behaviour {
 public:
  // 0 resting; Chinese pairs 1-2 (bet), 3-4 (hold), 5-6 (win); English the same at + 6.
  static constexpr int kTextures = 13;

  float Count = 0;    // seconds since the last picture change
  int PicNumber = 0;  // which picture of the pair is shown, 0 or 1
  int Tmp = 0;        // picture index chosen

  void OnCreate() override;
  void OnFrame() override;
};
