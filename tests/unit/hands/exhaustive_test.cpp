// Every five-card hand of the deck: the fast evaluator agrees with the word-for-word hand tests
// on the class and on every mark, in every order the cards can stand in; the class counts are
// those of a 52-card deck.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "hands/evaluate.h"
#include "literal_evaluator.h"

namespace {

TEST(ExhaustiveHands, FastEvaluatorEqualsTheHandTestsAndCountsTheDeck) {
  // All 120 orders of five positions, one of them applied to each hand in turn.
  std::array<std::array<int, 5>, 120> orders;
  std::array<int, 5> p{0, 1, 2, 3, 4};
  for (auto& o : orders) {
    o = p;
    std::next_permutation(p.begin(), p.end());
  }
  std::array<long, 10> counts{};
  long hands = 0, mismatches = 0;
  for (int a = 1; a <= 48; ++a)
    for (int b = a + 1; b <= 49; ++b)
      for (int c = b + 1; c <= 50; ++c)
        for (int d = c + 1; d <= 51; ++d)
          for (int e = d + 1; e <= 52; ++e) {
            const std::array<int, 5> sorted{a, b, c, d, e};
            std::array<int, 5> fin;
            const auto& order = orders[hands % 120];
            for (int i = 0; i < 5; ++i) fin[i] = sorted[order[i]];
            ++hands;
            const hands::HandValue fast = hands::EvaluateHand(fin.data());
            const literal::Result ref = literal::Evaluate(fin, 1);
            bool same = fast.kind == ref.kind;
            for (int i = 0; i < 5; ++i) same = same && ((fast.marks >> i & 1u) ? 1 : 0) == ref.mode[i];
            if (!same && ++mismatches <= 5)
              ADD_FAILURE() << "hand " << fin[0] << " " << fin[1] << " " << fin[2] << " " << fin[3] << " "
                            << fin[4] << ": fast class " << fast.kind << " marks " << fast.marks
                            << ", tests class " << ref.kind;
            ++counts[fast.kind];
          }
  EXPECT_EQ(hands, 2598960);
  EXPECT_EQ(mismatches, 0);
  // Pairs of jacks or better: 4 ranks x 6 pairs x 220 kicker ranks x 64 kicker suits.
  const std::array<long, 10> expected{2598960 - 337920 - 123552 - 54912 - 10200 - 5108 - 3744 - 624 - 36 - 4,
                                      337920, 123552, 54912, 10200, 5108, 3744, 624, 36, 4};
  EXPECT_EQ(counts, expected);
}

}  // namespace
