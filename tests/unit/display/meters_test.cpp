// The digit meters and the bet-level indicator: what each digit place draws for a value, when the
// credits and total-bet meters blink, and the indicator's change before the new stake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/sbutton.h"
#include "core/gmain.h"
#include "display/sbetnum.h"
#include "display_world.h"

using display_test::DisplayWorld;
using display_test::Obj;

namespace {

// The places of one meter, units object last so the others draw the previous frame's digits
// first, as they may in the real scene.
std::string Meter(const std::string& prefix, const std::string& script, int places) {
  std::string json;
  for (int i = places - 1; i >= 0; --i) json += (json.empty() ? "" : ",") + Obj(prefix + std::to_string(i), script, "@p11");
  return json;
}

std::string AllMeters() {
  return Meter("CreditsNum", "SCreditsNum", 9) + "," + Meter("WinnerPaidNum", "SWinnerPaidNum", 9) + "," +
         Meter("TotalBetNum", "STotalBetNum", 4);
}

// Glyph per place from the units up; 0 = dark.
std::vector<int> Shown(DisplayWorld& w, const std::string& prefix, int places) {
  std::vector<int> glyphs;
  for (int i = 0; i < places; ++i) {
    engine::GameObject& o = w.Object(prefix + std::to_string(i));
    glyphs.push_back(o.rendererEnabled() ? o.mainTexture() : 0);
  }
  return glyphs;
}

struct MeterCase {
  int value;
  std::vector<int> nine;  // credits and win meters, units first
  std::vector<int> four;  // total-bet meter
};

class DigitMeterTest : public ::testing::TestWithParam<MeterCase> {};

TEST_P(DigitMeterTest, EachPlaceDrawsItsGlyphWithLeadingZerosDark) {
  const MeterCase& c = GetParam();
  DisplayWorld w(AllMeters());
  GMain::GameStep = 310;
  GMain::Credits = GMain::WinPaid = GMain::TotalBet = c.value;
  w.Frames(2);
  EXPECT_EQ(Shown(w, "CreditsNum", 9), c.nine);
  EXPECT_EQ(Shown(w, "WinnerPaidNum", 9), c.nine);
  EXPECT_EQ(Shown(w, "TotalBetNum", 4), c.four);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DigitMeterTest,
    ::testing::Values(MeterCase{0, {10, 0, 0, 0, 0, 0, 0, 0, 0}, {10, 0, 0, 0}},
                      MeterCase{1000, {10, 10, 10, 1, 0, 0, 0, 0, 0}, {10, 10, 10, 1}},
                      MeterCase{10000, {10, 10, 10, 10, 1, 0, 0, 0, 0}, {10, 0, 0, 0}},
                      MeterCase{305, {5, 10, 3, 0, 0, 0, 0, 0, 0}, {5, 10, 3, 0}},
                      // Ten digits: the low nine, blanked from the top of those nine.
                      MeterCase{1234567890, {10, 9, 8, 7, 6, 5, 4, 3, 2}, {10, 9, 8, 7}},
                      MeterCase{1023456789, {9, 8, 7, 6, 5, 4, 3, 2, 0}, {9, 8, 7, 6}},
                      MeterCase{1000000001, {1, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0}},
                      MeterCase{2000000000, {10, 0, 0, 0, 0, 0, 0, 0, 0}, {10, 0, 0, 0}}));

TEST(DigitMeterTest, AFreshMachineShowsTenThousandCreditsAndATotalBetOfTen) {
  DisplayWorld w(AllMeters());
  GMain::GameStep = 100;
  GMain::Credits = 10000;
  GMain::TotalBet = 10;
  w.Frames(2);
  EXPECT_EQ(Shown(w, "CreditsNum", 9), (std::vector<int>{10, 10, 10, 10, 1, 0, 0, 0, 0}));
  EXPECT_EQ(Shown(w, "TotalBetNum", 4), (std::vector<int>{10, 1, 0, 0}));
  EXPECT_EQ(Shown(w, "WinnerPaidNum", 9), (std::vector<int>{10, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(DigitMeterTest, APlaceLearnsItsIndexFromItsNameOrKeepsTheOneTheSceneStored) {
  // "Stray" has no meter name: it keeps its stored place 2; "Odd" stores a place the meter does
  // not have and stays the units digit.
  DisplayWorld w(Obj("TotalBetNum0", "STotalBetNum", "@p11") + "," +
                 Obj("Stray", "STotalBetNum", "@p11", R"(,"fields":{"Name":2})") + "," +
                 Obj("Odd", "STotalBetNum", "@p11", R"(,"fields":{"Name":7})"));
  GMain::TotalBet = 345;
  w.Frames(2);
  EXPECT_EQ(w.Object("Stray").mainTexture(), 3);
  EXPECT_EQ(w.Object("Odd").mainTexture(), 5);
}

struct BlinkCase {
  int step, credits, totalBet;
  bool blinks;
};

class MeterBlinkTest : public ::testing::TestWithParam<BlinkCase> {};

TEST_P(MeterBlinkTest, CreditsAndTotalBetGoDarkInThePanelsOffPhaseOnlyWhenTheStakeCannotBePaid) {
  const BlinkCase& c = GetParam();
  DisplayWorld w(AllMeters());
  GMain::GameStep = c.step;
  GMain::Credits = c.credits;
  GMain::TotalBet = c.totalBet;
  GMain::WinPaid = 40;
  for (int phase : {1, 0, 1, 0}) {
    SButton::FlashSW = phase;
    w.Frames(2);
    const bool dark = c.blinks && phase == 0;
    SCOPED_TRACE("flash phase " + std::to_string(phase));
    EXPECT_EQ(w.Object("CreditsNum0").rendererEnabled(), !dark);
    EXPECT_EQ(w.Object("TotalBetNum0").rendererEnabled(), !dark);
    EXPECT_EQ(w.Object("TotalBetNum1").rendererEnabled(), !dark);
    EXPECT_TRUE(w.Object("WinnerPaidNum0").rendererEnabled());  // the win meter never blinks
    EXPECT_TRUE(w.Object("WinnerPaidNum1").rendererEnabled());
    EXPECT_FALSE(w.Object("CreditsNum8").rendererEnabled());  // a dark place stays dark
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, MeterBlinkTest,
                         ::testing::Values(BlinkCase{100, 50, 100, true}, BlinkCase{100, 0, 10, true},
                                           BlinkCase{100, 100, 100, false}, BlinkCase{100, 10000, 10, false},
                                           BlinkCase{200, 50, 100, false}, BlinkCase{310, 50, 100, false},
                                           BlinkCase{320, 0, 10, false}));

// --- Bet-level indicator ---

struct LevelCase {
  int bet, totalBet;
};

class BetIndicatorTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(BetIndicatorTest, ShowsTheChangePictureForATenthOfASecondThenTheLevelAndItsStake) {
  DisplayWorld w(Obj("BetNum", "SBetNum", "@p20"));
  GMain::D1or10or100 = 10;
  GMain::TotalBet = 10;
  w.Frames(1);
  EXPECT_EQ(w.Object("BetNum").mainTexture(), 1);  // the machine starts at level 1

  GMain::Bet = GetParam().bet;
  SBetNum::SW = 1;
  double elapsed = 0;
  while (SBetNum::SW != 0 && elapsed < 1) {
    w.Frames(1);
    elapsed += display_test::kDt;
    if (SBetNum::SW != 0) {
      EXPECT_EQ(w.Object("BetNum").mainTexture(), 0);
      EXPECT_EQ(GMain::TotalBet, 10);  // the stake waits for the change to end
    }
  }
  EXPECT_GE(elapsed, 0.1);
  EXPECT_LE(elapsed, 0.1 + 2 * display_test::kDt);
  EXPECT_EQ(GMain::TotalBet, GetParam().totalBet);
  EXPECT_EQ(w.Object("BetNum").mainTexture(), GetParam().bet);
}

INSTANTIATE_TEST_SUITE_P(Levels, BetIndicatorTest,
                         ::testing::Values(LevelCase{1, 10}, LevelCase{2, 20}, LevelCase{10, 100},
                                           LevelCase{11, 200}, LevelCase{19, 1000}));

TEST(BetIndicatorTest, ALevelOffTheLadderEndsTheChangeAndLeavesTheStake) {
  DisplayWorld w(Obj("BetNum", "SBetNum", "@p20"));
  GMain::D1or10or100 = 10;
  GMain::TotalBet = 300;
  for (int bet : {0, 20, -1}) {
    GMain::Bet = bet;
    SBetNum::SW = 1;
    w.Run(0.2);
    EXPECT_EQ(SBetNum::SW, 0) << "bet " << bet;
    EXPECT_EQ(GMain::TotalBet, 300) << "bet " << bet;
  }
}

}  // namespace
