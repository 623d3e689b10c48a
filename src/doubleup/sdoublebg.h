// The double-up background: two pictures per language, alternating while the screen is up.
#pragma once

#include "platform/engine.h"

class SDoubleBG : public engine::Behaviour {
 public:
  static constexpr int kTextures = 4;  // Chinese 0 and 1, English 2 and 3

  float Count = 0;  // seconds into the current picture
  int Flash = 0;    // which of the two pictures, 0 or 1

  void OnCreate() override;
  void OnFrame() override;

 private:
  int LanguageOffset() const;
};
