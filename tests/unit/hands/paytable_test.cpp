// The pay table and the bet ladder: what each level stakes and pays, and how the bet buttons
// move the level.
#include <gtest/gtest.h>

#include <vector>

#include "core/gmain.h"
#include "display/sbetnum.h"

namespace {

// Pins the pay table, the stake ladder and the level changes made by BetUp and BetMax. Row cuts
// one level out of the flat WinKindScore: levels count from 1 and take nine entries each, so level
// 2 is entries 9 to 17. The level tests set the static fields of GMain and SBetNum before each
// call, so no case depends on the one before.
std::vector<int> Row(const GMain& g, int level) {
  return {g.WinKindScore.begin() + (level - 1) * 9, g.WinKindScore.begin() + level * 9};
}

TEST(PayTable, TellingRowsAndTheTopRoyalFlush) {
  GMain g;
  EXPECT_EQ(Row(g, 1), (std::vector<int>{10, 20, 30, 40, 60, 90, 200, 500, 2000}));
  EXPECT_EQ(Row(g, 10), (std::vector<int>{100, 200, 300, 400, 600, 900, 2000, 5000, 20000}));
  EXPECT_EQ(Row(g, 11), (std::vector<int>{200, 400, 600, 800, 1200, 1800, 4000, 10000, 40000}));
  EXPECT_EQ(Row(g, 18)[7], 45000);
  EXPECT_EQ(Row(g, 18)[8], 180000);
  // The top royal flush breaks the ratio: level 10 pays 20000 on a stake of 100, 200 times, while
  // level 19 pays 300000 on 1000, 300 times.
  EXPECT_EQ(Row(g, 19), (std::vector<int>{1000, 2000, 3000, 4000, 6000, 9000, 20000, 50000, 300000}));
}

TEST(PayTable, StakeLadderDoublesAtElevenThenAddsAHundred) {
  std::vector<int> stakes;
  for (int level = 1; level <= 19; ++level) stakes.push_back(SBetNum::Buf[level] * 10);
  EXPECT_EQ(stakes, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200, 300, 400, 500, 600, 700,
                                      800, 900, 1000}));
  EXPECT_EQ(SBetNum::Buf[0], 0);
}

TEST(BetLevels, BetStepsWrapsAndLocksBetMaxOnlyAtTheTop) {
  struct Case {
    int from, to, betMaxLock;
  };
  for (const Case c : {Case{1, 2, 0}, Case{10, 11, 0}, Case{18, 19, 1}, Case{19, 1, 0}}) {
    SCOPED_TRACE(c.from);
    GMain::Bet = c.from;
    // Starts from the opposite of the expected value, so the check passes only if BetUp writes the
    // field itself.
    GMain::ButtonBetMaxCanP = 1 - c.betMaxLock;
    SBetNum::SW = 0;
    GMain::BetUp();
    EXPECT_EQ(GMain::Bet, c.to);
    EXPECT_EQ(GMain::ButtonBetMaxCanP, c.betMaxLock);
    EXPECT_EQ(SBetNum::SW, 1);  // the indicator sets the stake when its change is over
  }
}

TEST(BetLevels, BetMaxGoesToTheTopFromAnyLevel) {
  // Starting at 19 leaves the level unchanged, yet the lock and SW must still be set.
  for (int from : {1, 11, 19}) {
    GMain::Bet = from;
    GMain::ButtonBetMaxCanP = 0;
    SBetNum::SW = 0;
    GMain::BetMax();
    EXPECT_EQ(GMain::Bet, 19);
    EXPECT_EQ(GMain::ButtonBetMaxCanP, 1);
    EXPECT_EQ(SBetNum::SW, 1);
    EXPECT_EQ(SBetNum::Buf[GMain::Bet] * 10, 1000);
  }
}

}  // namespace
