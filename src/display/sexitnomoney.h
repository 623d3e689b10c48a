// The exit-with-few-credits screen: offers a refill or the way out.
#pragma once

#include "platform/engine.h"

class SExitNoMoney : public engine::Behaviour {
 public:
  inline static int SW = 0;  // 1 up, 2 close request, 0 none

  static void ResetStatics();
  static void DescribeStatics(engine::StateTable& t);

  void OnCreate() override;
  void OnFrame() override;
};
