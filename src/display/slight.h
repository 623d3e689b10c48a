// The pay-table lamp: lights the column of the won hand class.
#pragma once

#include "platform/engine.h"

class SLight : public engine::Behaviour {
 public:
  inline static int SW = 0;  // 1 light for GMain::WinKind, 2 lit, 0 off

  static void ResetStatics();
  static void DescribeStatics(engine::StateTable& t);
};
