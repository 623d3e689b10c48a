// Dealing with outcome control: the share of each plan over many first deals, the losing plan's
// deal and draw, and the shapes the winning plans lay out in the deal and the replacement stream.
#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <set>
#include <vector>

#include "hands/cards.h"
#include "machine.h"

namespace {

using cards::RankIndex;
using cards::Suit;

class Deal : public Machine {
 protected:
  void SetUp() override {
    Machine::SetUp();
    Start(20240611);
  }

  // First deals until one satisfies `want`; false if none within the limit.
  bool DealUntil(const std::function<bool()>& want, int limit = 400000) {
    for (int n = 0; n < limit; ++n) {
      SBox::Mode = {};
      g->Fin_Proc(1);
      if (want()) return true;
    }
    return false;
  }

  // Holds the positions of `held` (bit i = position i) and draws.
  void HoldAndDraw(unsigned held) {
    for (int i = 0; i < 5; ++i) SBox::Mode[i] = (held >> i & 1u) ? 2 : 0;
    SPoker::SW = {10, 10, 10, 10, 10};
    g->Fin_Proc(2);
  }

  int DealtClass() {
    const auto mode = SBox::Mode;
    g->PokerWin1();
    const int kind = GMain::WinKind;
    SBox::Mode = mode;
    return kind;
  }

  int RankCount(int rankIndex) const {
    return static_cast<int>(std::count_if(SPoker::Fin.begin(), SPoker::Fin.end(),
                                          [&](int c) { return RankIndex(c) == rankIndex; }));
  }

  // Positions holding cards of the rank, as hold bits.
  unsigned PositionsOfRank(int rankIndex) const {
    unsigned bits = 0;
    for (int i = 0; i < 5; ++i) bits |= static_cast<unsigned>(RankIndex(SPoker::Fin[i]) == rankIndex) << i;
    return bits;
  }
};

bool AllDifferentCodes(const int* codes, int n) {
  std::set<int> s(codes, codes + n);
  return static_cast<int>(s.size()) == n && *s.begin() >= 1 && *s.rbegin() <= 52;
}

TEST_F(Deal, PlanSharesFollowTheTable) {
  constexpr int kDeals = 200000;
  std::array<int, 10> plans{};
  for (int n = 0; n < kDeals; ++n) {
    g->Fin_Proc(1);
    ++plans[g->WinKindBak];
    ASSERT_TRUE(AllDifferentCodes(g->PokerBak.data(), g->WinKindBak == 0 ? 5 : 10));
  }
  const std::array<double, 10> perFourThousand{3000, 421, 210, 130, 100, 66, 44, 20, 7, 2};
  double chi2 = 0;
  for (int k = 0; k < 10; ++k) {
    const double expected = kDeals * perFourThousand[k] / 4000.0;
    chi2 += (plans[k] - expected) * (plans[k] - expected) / expected;
  }
  // Nine degrees of freedom: 45 is passed by chance about once in ten million.
  EXPECT_LT(chi2, 45.0) << "losing " << plans[0] << ", royal " << plans[9];
}

TEST_F(Deal, LosingPlanDealsNoClassAndLeavesNoHint) {
  for (int n = 0; n < 20000; ++n) {
    SBox::Mode = {1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    g->Fin_Proc(1);
    if (g->WinKindBak != 0) continue;
    ASSERT_EQ(GMain::WinKind, 0);
    ASSERT_EQ(SBox::Mode, (std::array<int, 10>{}));
    ASSERT_TRUE(std::equal(SPoker::Fin.begin(), SPoker::Fin.end(), g->PokerBak.begin()));
    std::set<int> ranks;
    for (int c : SPoker::Fin) ranks.insert(RankIndex(c));
    ASSERT_EQ(ranks.size(), 5u);
  }
}

TEST_F(Deal, LosingDrawNeverEndsAboveTwoPairAndKeepsTheHeldCards) {
  std::mt19937 holds(5);
  std::array<int, 3> finals{};
  for (int n = 0; n < 30000; ++n) {
    g->Fin_Proc(1);
    if (g->WinKindBak != 0) continue;
    const std::array<int, 5> dealt = SPoker::Fin;
    const unsigned held = holds() % 32;
    HoldAndDraw(held);
    ASSERT_LE(GMain::WinKind, 2);
    ++finals[GMain::WinKind];
    ASSERT_TRUE(AllDifferentCodes(SPoker::Fin.data(), 5));
    for (int i = 0; i < 5; ++i) {
      if (held >> i & 1u) {
        ASSERT_EQ(SPoker::Fin[i], dealt[i]);
        ASSERT_EQ(SBox::Mode[i], 2);
        ASSERT_EQ(SPoker::SW[i], 10);
      } else {
        // A replaced card is none of the dealt five.
        ASSERT_EQ(std::count(dealt.begin(), dealt.end(), SPoker::Fin[i]), 0);
        ASSERT_EQ(SBox::Mode[i], 0);
        ASSERT_EQ(SPoker::SW[i], 4);
      }
    }
  }
  EXPECT_GT(finals[1], 0);
  EXPECT_GT(finals[2], 0);
}

TEST_F(Deal, LosingDrawWithJackAndQueenHeldGivesAtMostTwoPair) {
  std::array<int, 3> finals{};
  for (int found = 0; found < 400;) {
    ASSERT_TRUE(DealUntil([&] {
      return g->WinKindBak == 0 && PositionsOfRank(cards::kJack) != 0 && PositionsOfRank(cards::kQueen) != 0;
    }));
    ++found;
    HoldAndDraw(PositionsOfRank(cards::kJack) | PositionsOfRank(cards::kQueen));
    ASSERT_LE(GMain::WinKind, 2);
    ++finals[GMain::WinKind];
  }
  EXPECT_GT(finals[1], 0);  // a pair of jacks or queens comes
  EXPECT_GT(finals[2], 0);  // and two pair
}

TEST_F(Deal, EveryCardHeldInALosingPlanKeepsTheHand) {
  ASSERT_TRUE(DealUntil([&] { return g->WinKindBak == 0; }));
  const std::array<int, 5> dealt = SPoker::Fin;
  HoldAndDraw(0x1F);
  EXPECT_EQ(SPoker::Fin, dealt);
  EXPECT_EQ(SPoker::SW, (std::array<int, 5>{10, 10, 10, 10, 10}));
  EXPECT_EQ(SBox::Mode, (std::array<int, 10>{2, 2, 2, 2, 2, 0, 0, 0, 0, 0}));
}

TEST_F(Deal, PairMovedOutComesBackAsTheFirstReplacement) {
  int high = -1;
  ASSERT_TRUE(DealUntil([&] {
    if (g->WinKindBak != 1) return false;
    for (int r : {cards::kAce, cards::kJack, cards::kQueen, cards::kKing})
      if (RankCount(r) == 1 && RankIndex(g->PokerBak[5]) == r) high = r;
    return high >= 0;
  }));
  const int partner = g->PokerBak[5];
  const unsigned held = PositionsOfRank(high);
  EXPECT_EQ(DealtClass(), 0);
  HoldAndDraw(held);
  EXPECT_EQ(DealtClass(), 1);
  // The partner is the first replacement of the drawn direction: the lowest or the highest
  // position not held.
  const int at = static_cast<int>(std::find(SPoker::Fin.begin(), SPoker::Fin.end(), partner) - SPoker::Fin.begin());
  const int lowest = held == 1u ? 1 : 0;
  const int highest = held == 16u ? 3 : 4;
  EXPECT_TRUE(at == lowest || at == highest) << "partner at " << at;
}

TEST_F(Deal, LowTripsStayInTheDealHighTripsMayLeaveAPair) {
  int lowTrips = 0, highPairsDealt = 0;
  for (int n = 0; n < 200000 && (lowTrips < 300 || highPairsDealt < 20); ++n) {
    g->Fin_Proc(1);
    if (g->WinKindBak != 3) continue;
    std::array<int, 13> count{};
    for (int c : SPoker::Fin) ++count[RankIndex(c)];
    const int r = static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
    const bool high = r == cards::kAce || r >= cards::kJack;
    if (!high) {
      ++lowTrips;
      ASSERT_EQ(count[r], 3);
    } else if (count[r] == 2) {
      ++highPairsDealt;
      EXPECT_EQ(DealtClass(), 1);  // the pair left in the deal still pays
      EXPECT_EQ(RankIndex(g->PokerBak[5]), r);
    }
  }
  EXPECT_GE(lowTrips, 300);
  EXPECT_GE(highPairsDealt, 20);
}

TEST_F(Deal, FullHouseWithBothPairCardsMovedOutDealsTripsAndDrawsTheFullHouse) {
  ASSERT_TRUE(DealUntil([&] {
    if (g->WinKindBak != 6) return false;
    return RankIndex(g->PokerBak[5]) == RankIndex(g->PokerBak[6]);
  }));
  EXPECT_EQ(DealtClass(), 3);
  unsigned trips = 0;
  for (int r = 0; r < 13; ++r)
    if (RankCount(r) == 3) trips = PositionsOfRank(r);
  ASSERT_NE(trips, 0u);
  HoldAndDraw(trips);
  EXPECT_EQ(DealtClass(), 6);
}

TEST_F(Deal, RoyalFlushPlanDealsTheRoyalOrFourOfItAndALowOtherSuitFiller) {
  int royalsDealt = 0, fourDealt = 0;
  for (int n = 0; n < 3000000 && (royalsDealt < 3 || fourDealt < 3); ++n) {
    g->Fin_Proc(1);
    if (g->WinKindBak != 9) continue;
    if (DealtClass() == 9) {
      ++royalsDealt;
      continue;
    }
    ++fourDealt;
    // The missing royal card, its ten or its ace, is the first replacement; the card in its
    // place is of rank two to eight and of another suit.
    const int missing = g->PokerBak[5];
    ASSERT_TRUE(RankIndex(missing) == cards::kAce || RankIndex(missing) == cards::kTen);
    int fillers = 0;
    for (int c : SPoker::Fin) {
      if (Suit(c) == Suit(missing) && (RankIndex(c) == cards::kAce || RankIndex(c) >= cards::kTen)) continue;
      ++fillers;
      EXPECT_NE(Suit(c), Suit(missing));
      EXPECT_GE(RankIndex(c), 1);
      EXPECT_LE(RankIndex(c), 7);  // two to eight
    }
    EXPECT_EQ(fillers, 1);
  }
  EXPECT_GE(royalsDealt, 3);
  EXPECT_GE(fourDealt, 3);
  EXPECT_NE(std::count(world->logLines().begin(), world->logLines().end(), "again_2"), 0);
}

TEST_F(Deal, WinningPlansCompleteWhenThePlannedCardsAreHeld) {
  // Hold the cards of the deal that belong to the planned hand (the planned hand is the deal and
  // the first two replacements minus the fillers); the draw must give the planned class.
  int checked = 0;
  for (int n = 0; n < 40000; ++n) {
    g->Fin_Proc(1);
    const int plan = g->WinKindBak;
    if (plan == 0) continue;
    // Try every hold of the dealt cards: some hold reaches the planned class.
    const auto bak = g->PokerBak;
    const auto fin = SPoker::Fin;
    bool reached = false;
    for (unsigned held = 0; held < 32 && !reached; ++held) {
      for (int dir = 0; dir < 2 && !reached; ++dir) {
        std::array<int, 5> final = fin;
        int next = 5;
        for (int i = 0; i < 5; ++i) {
          const int k = dir ? 4 - i : i;
          if (!(held >> k & 1u)) final[k] = bak[next++];
        }
        SPoker::Fin = final;
        g->PokerWin1();
        reached = GMain::WinKind == plan;
      }
    }
    ASSERT_TRUE(reached) << "plan " << plan;
    ++checked;
  }
  EXPECT_GT(checked, 8000);
}

TEST_F(Deal, StepsOtherThanDealAndDrawChangeNothingAndDrawNothing) {
  g->Fin_Proc(1);
  const auto bak = g->PokerBak;
  const auto fin = SPoker::Fin;
  const int plan = g->WinKindBak;
  SBox::Mode = {2, 0, 2, 0, 0, 0, 0, 0, 0, 0};
  const auto mode = SBox::Mode;
  for (int step : {0, 3, -1}) g->Fin_Proc(step);
  EXPECT_EQ(g->PokerBak, bak);
  EXPECT_EQ(SPoker::Fin, fin);
  EXPECT_EQ(SBox::Mode, mode);
  EXPECT_EQ(g->WinKindBak, plan);
  const int next = world->RandomRange(0, 1 << 30);
  // The same machine again, without the idle calls, draws the same next number.
  Restart(20240611);
  g->Fin_Proc(1);
  EXPECT_EQ(world->RandomRange(0, 1 << 30), next);
}

TEST_F(Deal, OnlyTheRandomSourceDecides) {
  // Two machines on the same seed deal the same hands whatever the credits, stakes and wins.
  auto deals = [&](int credits, int bet, int totalBet, int winPaid) {
    Restart(99);
    GMain::Credits = credits;
    GMain::Bet = bet;
    GMain::TotalBet = totalBet;
    GMain::WinPaid = winPaid;
    std::vector<int> out;
    for (int n = 0; n < 2000; ++n) {
      g->Fin_Proc(1);
      HoldAndDraw(static_cast<unsigned>(n) % 32);
      out.insert(out.end(), SPoker::Fin.begin(), SPoker::Fin.end());
    }
    return out;
  };
  EXPECT_EQ(deals(10000, 1, 10, 0), deals(20, 19, 1000, 300000));
}

}  // namespace
