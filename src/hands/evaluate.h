// The machine's five-card evaluator: which of the nine paying classes five distinct cards form,
// and which of the five positions make that class (the cards the hold boxes mark).
//
// Classes: 0 none, 1 a pair of jacks or better, 2 two pair, 3 three of a kind, 4 straight (ace low
// or high, never round the corner), 5 flush, 6 full house, 7 four of a kind, 8 straight flush,
// 9 royal flush. Marked positions: every card for straights, flushes and full houses; the cards of
// equal rank for the other classes (the kicker stays unmarked); none without a class.
//
// One evaluation is five additions and three table loads: the ranks in their positions, read as
// a five-digit number in base 13, index a table of everything but the flush (built once, when
// the program starts), and counts of the suits added alongside tell the flush.
#pragma once

#include <array>
#include <cstdint>

#include "hands/cards.h"

namespace hands {

struct HandValue {
  int kind = 0;        // hand class 0..9
  unsigned marks = 0;  // bit i set: the card at position i makes the class
};

namespace detail {

inline constexpr int kRankTuples = 13 * 13 * 13 * 13 * 13;

// Rank classes of the table, before the suits are known: 0..3 and 6, 7 as the hand classes,
// 4 a straight, 5 the straight from ten to ace (a royal flush if the suits agree).
inline constexpr int kTenToAceRun = 5;

// Per position and code: the rank as that position's base-13 digit, and one in the 3-bit count
// of the card's suit at bit 20 + 3 x suit.
inline constexpr auto kPositionDigits = [] {
  std::array<std::array<uint32_t, 53>, 5> t{};
  uint32_t weight = 1;
  for (int p = 0; p < 5; ++p, weight *= 13)
    for (int c = 1; c <= 52; ++c)
      t[p][c] = cards::RankIndex(c) * weight | uint32_t{1} << (20 + 3 * cards::Suit(c));
  return t;
}();

// Rank class (bits 0..2) and marks (bits 3..7) by r0 + 13 r1 + 169 r2 + 2197 r3 + 28561 r4, for
// the ranks r0..r4 in positions 0..4; built when the program starts.
extern const std::array<uint8_t, kRankTuples> kRankTable;

// Hand class by rank class, plus 8 when the five cards are of one suit.
inline constexpr std::array<int, 16> kClass{0, 1, 2, 3, 4, 4, 6, 7, 5, 0, 0, 0, 8, 9, 0, 0};

}  // namespace detail

// Five distinct codes 1..52 at positions 0..4. Branch-free: a random stream of hands costs no
// mispredictions.
inline HandValue EvaluateHand(const int* codes) {
  using detail::kPositionDigits;
  const uint32_t sum = kPositionDigits[0][codes[0]] + kPositionDigits[1][codes[1]] + kPositionDigits[2][codes[2]] +
                       kPositionDigits[3][codes[3]] + kPositionDigits[4][codes[4]];
  const unsigned entry = detail::kRankTable[sum & 0xFFFFFu];
  // Five cards of one suit: a 3-bit suit count of 5 (binary 101).
  const unsigned suits = sum >> 20;
  const unsigned flush = (suits & (suits >> 2) & 0x249u) != 0;
  return {detail::kClass[(entry & 7u) | flush << 3], (entry >> 3) | ((0u - flush) & 0x1Fu)};
}

}  // namespace hands
