// The welcome screen shown when the machine comes up.
#pragma once

#include "platform/engine.h"

class SWelcome : public engine::Behaviour {
 public:
  inline static int SW = 0;  // phase of the screen, 0 to 6

  static void ResetStatics();
  static void DescribeStatics(engine::StateTable& t);
};
