// The total-bet meter: four digit places "TotalBetNum0" (units) .. "TotalBetNum3" showing the
// stake of one hand, GMain::TotalBet; it blinks with the credits meter while the stake cannot be
// paid.
#pragma once

#include "display/digit_meter.h"

class STotalBetNum : public DigitMeter<STotalBetNum> {
 public:
  static constexpr const char* kPrefix = "TotalBetNum";
  static constexpr const char* kClass = "STotalBetNum";
  static constexpr int kPlaces = 4;
  static constexpr bool kBlinks = true;
  static int Value() { return GMain::TotalBet; }
};
