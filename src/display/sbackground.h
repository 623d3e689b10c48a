// The cabinet background: takes the picture of the caption language once, on its first frame.
#pragma once

#include "platform/engine.h"

class SBackground : public engine::Behaviour {
 public:
  static constexpr int kTextures = 2;  // 0 Chinese, 1 English

  int Step = 0;  // 0 until the picture has been chosen, then 1

  void OnCreate() override { Step = 0; }
  void OnFrame() override;
};
