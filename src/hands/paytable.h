// The machine's pay table: what each of the nine hand classes pays at each of the 19 bet levels,
// in shown credits (the credit scale of 10).
#pragma once

#include <array>

#include "display/sbetnum.h"

namespace hands {

inline constexpr int kBetLevels = 19;
inline constexpr int kClasses = 9;

// Multiple of the stake that each class 1..9 pays.
inline constexpr std::array<int, kClasses> kMultiplier{1, 2, 3, 4, 6, 9, 20, 50, 200};

// Row-major, 19 levels x 9 classes: the entry of level b and class w is at (b - 1) * 9 + (w - 1).
// A royal flush at the top level pays 300 times the stake, not 200.
inline constexpr std::array<int, kBetLevels * kClasses> kWinKindScore = [] {
  std::array<int, kBetLevels * kClasses> t{};
  for (int b = 1; b <= kBetLevels; ++b)
    for (int w = 1; w <= kClasses; ++w)
      t[(b - 1) * kClasses + (w - 1)] = SBetNum::kInitialBuf[b] * 10 * kMultiplier[w - 1];
  t[kBetLevels * kClasses - 1] = 300000;
  return t;
}();

}  // namespace hands
