// The maker's logo screen shown after a refill: the neutral picture for 1 s, the language picture
// for 3 s, then it closes and play goes on with the banner back.
#pragma once

#include "platform/engine.h"

class STandrexLogo : public engine::Behaviour {
 public:
  static constexpr int kTextures = 3;  // Chinese, English, neutral

  float Count = 0;  // seconds of the current phase
  int SW = 0;       // 0 neutral picture, 1 language picture

  void OnCreate() override;
  void OnFrame() override;
};
