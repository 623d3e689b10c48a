// The exit screen: asks the player whether to leave the machine.
#pragma once

#include "platform/engine.h"

class SExitGame : public engine::Behaviour {
 public:
  inline static int SW = 0;       // 1 up, 2 close request, 0 none
  inline static int FlashSW = 0;  // blink phase of the screen's yes and no buttons

  static void ResetStatics();
  static void DescribeStatics(engine::StateTable& t);
};
