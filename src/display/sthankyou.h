// The thank-you screen whose only button quits the game.
#pragma once

#include "platform/engine.h"

class SThankYou : public engine::Behaviour {
 public:
  inline static int SW = 0;  // 0 opening, 1 shown, 2 its exit button has come forward

  static void ResetStatics();
  static void DescribeStatics(engine::StateTable& t);
};
