// The exit screen: asks the player whether to leave the machine.
#pragma once

#include "platform/engine.h"

class SExitGame : public engine::Behaviour {
 public:
  inline static int SW = 0;       // 1 up, 2 close request, 0 none
  inline static int FlashSW = 0;  // blink phase of the yes and no buttons, kept from one screen to the next

  static void ResetStatics();
  static void DescribeStatics(engine::StateTable& t);

  float Count = 0;  // seconds in the current blink phase

  void OnCreate() override;
  void OnFrame() override;
};
