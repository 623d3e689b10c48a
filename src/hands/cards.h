// Card codes of the single deck the machine deals from: code = 4 x rank index + suit + 1, rank
// index 0 the ace, 1..8 two to nine, 9 ten, 10 jack, 11 queen, 12 king; code 0 is no card.
#pragma once

#include <array>

namespace cards {

inline constexpr int kAce = 0, kTen = 9, kJack = 10, kQueen = 11, kKing = 12;

constexpr int Code(int rankIndex, int suit) { return 4 * rankIndex + suit + 1; }
constexpr int RankIndex(int code) { return (code - 1) / 4; }
constexpr int Suit(int code) { return (code - 1) % 4; }

// Rank number of each code 0..52: 0 for no card, 1 ace, 2..10 two to ten, 11 jack ... 13 king.
inline constexpr std::array<int, 53> kRankNumber = [] {
  std::array<int, 53> t{};
  for (int c = 1; c <= 52; ++c) t[c] = RankIndex(c) + 1;
  return t;
}();

}  // namespace cards
