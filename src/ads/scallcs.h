// The advert mailbox: the game posts banner and interstitial requests here and the advert
// controllers carry them out.
#pragma once

#include "platform/engine.h"

class SCallCS : public engine::Behaviour {
 public:
  inline static int CallAdBanner = 0;        // 1 create and load, 2 show, 3 hide; 0 once taken
  inline static int CallAdInterstitial = 0;  // 1 create and load, 2 show if loaded; 0 once taken

  static void ResetStatics();
  static void DescribeStatics(engine::StateTable& t);
};
