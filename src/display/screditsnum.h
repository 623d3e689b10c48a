// The credits meter: nine digit places "CreditsNum0" (units) .. "CreditsNum8" showing
// GMain::Credits; it blinks with the panel while the chosen stake cannot be paid.
#pragma once

#include "display/digit_meter.h"

class SCreditsNum : public DigitMeter<SCreditsNum> {
 public:
  static constexpr const char* kPrefix = "CreditsNum";
  static constexpr const char* kClass = "SCreditsNum";
  static constexpr int kPlaces = 9;
  static constexpr bool kBlinks = true;
  static int Value() { return GMain::Credits; }
};
