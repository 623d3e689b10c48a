// The win meter: nine digit places "WinnerPaidNum0" (units) .. "WinnerPaidNum8" showing the win
// not yet counted into the credits, GMain::WinPaid. It never blinks.
#pragma once

#include "display/digit_meter.h"

class SWinnerPaidNum : public DigitMeter<SWinnerPaidNum> {
 public:
  static constexpr const char* kPrefix = "WinnerPaidNum";
  static constexpr const char* kClass = "SWinnerPaidNum";
  static constexpr int kPlaces = 9;
  static constexpr bool kBlinks = false;
  static int Value() { return GMain::WinPaid; }
};
