// The out-of-credits screen: offers the player a refill to 10000 credits.
#pragma once

#include "platform/engine.h"

class SNoMoney : public engine::Behaviour {
 public:
  inline static int SW = 0;  // 1 up, 2 close request, 0 none

  static void ResetStatics();
  static void DescribeStatics(engine::StateTable& t);

  void OnCreate() override;
  void OnFrame() override;
};
