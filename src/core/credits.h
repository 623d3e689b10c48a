// Credit arithmetic that cannot overflow: the shown credits are ten times the stored ones, so
// the largest balance the machine keeps is the largest multiple of ten that fits in 32 bits.
#pragma once

#include <cstdint>
#include <limits>

namespace credits {

inline constexpr int kMaxShown = std::numeric_limits<int32_t>::max() / 10 * 10;  // 2147483640
inline constexpr int kMaxStored = kMaxShown / 10;

// credits + amount (amount >= 0), stopping at kMaxShown.
inline int Add(int credits, int amount) {
  const int64_t sum = int64_t{credits} + amount;
  return sum > kMaxShown ? kMaxShown : static_cast<int>(sum);
}

}  // namespace credits
