// The double-up result caption: shows whether a round was won, lost or won on a seven.
#pragma once

#include "platform/engine.h"

class SDubleWinLose : public engine::Behaviour {
 public:
  inline static int SW = 0;  // 1 won, 2 lost, 3 won on a seven

  static constexpr int kTextures = 3;  // won, lost, won on a seven

  float Count = 0;  // seconds into the current blink tick
  int Step = 0;     // blink ticks so far

  static void ResetStatics();
  static void DescribeStatics(engine::StateTable& t);

  void OnCreate() override;
  void OnFrame() override;
};
