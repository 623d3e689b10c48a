// The step machine's road through a hand, with the test standing in for the cards (their turns
// end by moving the switches and the step as the card objects do) and for the buttons (through
// the request operations).
#include <algorithm>
#include <set>
#include <string>

#include "machine.h"

namespace {

// "Ta" is the ten of suit 0; ranks A23456789TJQK, suits a b c d for 0..3.
std::array<int, 5> Hand(const std::string& h) {
  std::array<int, 5> fin;
  for (int i = 0; i < 5; ++i)
    fin[i] = 4 * static_cast<int>(std::string("A23456789TJQK").find(h[3 * i])) + (h[3 * i + 1] - 'a') + 1;
  return fin;
}

class Steps : public Machine {
 protected:
  void SetUp() override {
    Machine::SetUp();
    Start();
  }

  // Stakes a hand from 100 and lets it be dealt: the machine waits at 200 for the holds.
  void DealToHolding() {
    ASSERT_EQ(GMain::RequestStart(store), GMain::StartResult::Dealt);
    ASSERT_EQ(GMain::GameStep, 110);
    ASSERT_EQ(FramesUntilStep(115), 5);  // 0.2 s, then the deal
    EXPECT_EQ(SPoker::SW[0], 1);
    const std::set<int> dealt(SPoker::Fin.begin(), SPoker::Fin.end());
    EXPECT_EQ(dealt.size(), 5u);
    // The fifth card has turned up.
    SPoker::SW = {10, 10, 10, 10, 10};
    GMain::GameStep = 120;
    Frame();
    ASSERT_EQ(GMain::GameStep, 200);
    EXPECT_EQ(GMain::ButtonStartCanP, 0);
  }

  // Draws with no card held; the new cards turn up showing `final`, and the hand is evaluated.
  void DrawTo(const std::string& final) {
    SBox::Mode = {};
    ASSERT_EQ(GMain::RequestStart(store), GMain::StartResult::Drawn);
    Frame();
    ASSERT_EQ(GMain::GameStep, 220);
    EXPECT_EQ(SPoker::SW, (std::array<int, 5>{4, 4, 4, 4, 4}));
    Frame();
    EXPECT_EQ(GMain::GameStep, 220);  // still turning face down
    SPoker::SW = {};
    Frame();
    ASSERT_EQ(GMain::GameStep, 230);
    ASSERT_EQ(FramesUntilStep(240), 5);
    EXPECT_EQ(SPoker::SW[0], 11);
    // The last replaced card has turned up.
    SPoker::SW = {10, 10, 10, 10, 10};
    SPoker::Fin = Hand(final);
    GMain::GameStep = 250;
    ASSERT_EQ(FramesUntilStep(300), 5);
    EXPECT_EQ(SBox::Mode, (std::array<int, 10>{}));
    Frame();
  }
};

TEST_F(Steps, HandWithoutAWin) {
  DealToHolding();
  EXPECT_EQ(GMain::Credits, 9990);
  EXPECT_EQ(store.GetInt("Credit"), 999);
  DrawTo("2a 5b 8c Jd Ka");
  EXPECT_EQ(GMain::GameStep, 320);
  EXPECT_EQ(GMain::WinKind, 0);
  EXPECT_EQ(GMain::ButtonStartCanP, 0);
  EXPECT_EQ(Sounds().back(), "Brasko11");
  EXPECT_EQ(FramesUntilStep(100), 33);  // 2 s after the hand
  EXPECT_EQ(SPoker::SW, (std::array<int, 5>{4, 4, 4, 4, 4}));
  EXPECT_EQ(GMain::ButtonBetCanP + GMain::ButtonBetMaxCanP + GMain::ButtonExitCanP + GMain::ButtonStartCanP, 0);
  EXPECT_EQ(GMain::Credits, 9990);
}

TEST_F(Steps, HandWithAWinCountedIntoTheCredits) {
  DealToHolding();
  DrawTo("Ka 5b Kc 2d Kd");
  EXPECT_EQ(GMain::GameStep, 310);
  EXPECT_EQ(GMain::WinPaid, 30);
  EXPECT_EQ(GMain::ButtonScoreCanP + GMain::ButtonDoubleCanP, 0);
  EXPECT_EQ(SLight::SW, 1);
  EXPECT_EQ(Sounds().back(), "Brasko08");
  EXPECT_EQ(SBox::Mode[0] + SBox::Mode[2] + SBox::Mode[4], 9);  // the three kings marked

  GMain::RequestScore();
  EXPECT_EQ(GMain::GameStep, 312);
  EXPECT_EQ(GMain::WinPaidCanToCredit, 1);
  EXPECT_EQ(GMain::ButtonDoubleCanP, 1);
  EXPECT_EQ(FramesUntilStep(320), 31);  // 30 frames of one credit, then the machine moves on
  EXPECT_EQ(GMain::Credits, 10020);
  EXPECT_EQ(store.GetInt("Credit"), 1002);
  EXPECT_EQ(SBox::Mode, (std::array<int, 10>{}));
  EXPECT_EQ(GMain::ButtonScoreCanP, 1);
  EXPECT_EQ(GMain::ButtonStartCanP, 0);
  EXPECT_EQ(SLight::SW, 1);  // the lamp stays lit until the cards turn down
  EXPECT_EQ(FramesUntilStep(100), 9);  // 0.5 s after a counted win
  EXPECT_EQ(SLight::SW, 0);
}

TEST_F(Steps, AllCardsHeldPassesStraightToTheEvaluation) {
  DealToHolding();
  const std::array<int, 5> dealt = SPoker::Fin;
  SBox::Mode = {2, 2, 2, 2, 2, 0, 0, 0, 0, 0};
  ASSERT_EQ(GMain::RequestStart(store), GMain::StartResult::Drawn);
  Frame();
  EXPECT_EQ(GMain::GameStep, 230);
  std::set<int> seen;
  for (int n = 0; n < 10; ++n) {
    Frame();
    seen.insert(GMain::GameStep);
  }
  EXPECT_EQ(seen, (std::set<int>{230, 250, 300}));  // two 0.2 s delays, no turning
  EXPECT_EQ(SPoker::Fin, dealt);
  EXPECT_EQ(SPoker::SW, (std::array<int, 5>{10, 10, 10, 10, 10}));
}

TEST_F(Steps, StartDuringTheEndOfAHandStakesTheNextAtOnce) {
  DealToHolding();
  DrawTo("2a 5b 8c Jd Ka");
  ASSERT_EQ(GMain::GameStep, 320);
  Frame();
  EXPECT_EQ(GMain::RequestStart(store), GMain::StartResult::Dealt);
  EXPECT_EQ(GMain::GameStep, 330);
  EXPECT_EQ(GMain::Credits, 9980);
  EXPECT_EQ(store.GetInt("Credit"), 998);
  EXPECT_EQ(GMain::ButtonStartCanP + GMain::ButtonBetCanP + GMain::ButtonBetMaxCanP + GMain::ButtonExitCanP, 4);
  SLight::SW = 2;
  Frame();
  EXPECT_EQ(GMain::GameStep, 110);
  EXPECT_EQ(SPoker::SW, (std::array<int, 5>{4, 4, 4, 4, 4}));
  EXPECT_EQ(SLight::SW, 0);
}

TEST_F(Steps, LastStakeLostOpensTheOutOfCreditsScreenOnce) {
  GMain::Credits = 10;
  DealToHolding();
  EXPECT_EQ(GMain::Credits, 0);
  DrawTo("2a 5b 8c Jd Ka");
  ASSERT_EQ(FramesUntilStep(100), 33);
  EXPECT_EQ(CountObjects("NoMoney"), 0);
  Frame();
  EXPECT_EQ(CountObjects("NoMoney"), 1);
  EXPECT_EQ(SCallCS::CallAdBanner, 3);
  EXPECT_EQ(Sounds().back(), "Brasko10");
  EXPECT_EQ(GMain::ButtonStartCanP + GMain::ButtonBetCanP + GMain::ButtonBetMaxCanP + GMain::ButtonExitCanP, 4);
  SNoMoney::SW = 1;  // the screen is up
  Frame();
  Frame();
  EXPECT_EQ(CountObjects("NoMoney"), 1);
  EXPECT_EQ(GMain::GameStep, 100);
  EXPECT_EQ(GMain::RequestStart(store), GMain::StartResult::Refused);
}

TEST_F(Steps, DealWithTooFewCreditsIsRefusedAndChangesNothing) {
  GMain::Credits = 90;
  GMain::TotalBet = 100;
  store.SetInt("Credit", 9);
  EXPECT_EQ(GMain::RequestStart(store), GMain::StartResult::Refused);
  EXPECT_EQ(GMain::GameStep, 100);
  EXPECT_EQ(GMain::Credits, 90);
  EXPECT_EQ(store.GetInt("Credit"), 9);
  EXPECT_EQ(GMain::ButtonStartCanP + GMain::ButtonBetCanP + GMain::ButtonExitCanP, 0);
  GMain::TotalBet = 90;  // exactly what is left
  EXPECT_EQ(GMain::RequestStart(store), GMain::StartResult::Dealt);
  EXPECT_EQ(GMain::Credits, 0);
}

TEST_F(Steps, CollectRequestsStartTheCountAndASecondOneHurriesIt) {
  struct Case {
    int step;
    bool byStart;
    int stepAfter, mode, scoreLock, doubleLock;
  };
  const Case cases[] = {
      {310, true, 312, 1, 0, 1},  {310, false, 312, 1, 0, 1},  // collect
      {410, false, 312, 1, 0, 1},                              // score during the gamble
      {410, true, 410, 0, 0, 0},                               // start does not collect a gamble
      {312, true, 312, 2, 1, 0},  {312, false, 312, 2, 1, 0},  // hurry
      {115, true, 115, 0, 0, 0},  {240, false, 240, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.step) + (c.byStart ? " start" : " score"));
    GMain::GameStep = c.step;
    GMain::WinPaidCanToCredit = c.step == 312 ? 1 : 0;
    GMain::ButtonScoreCanP = GMain::ButtonDoubleCanP = 0;
    if (c.byStart)
      GMain::RequestStart(store);
    else
      GMain::RequestScore();
    EXPECT_EQ(GMain::GameStep, c.stepAfter);
    EXPECT_EQ(GMain::WinPaidCanToCredit, c.mode);
    EXPECT_EQ(GMain::ButtonScoreCanP, c.scoreLock);
    EXPECT_EQ(GMain::ButtonDoubleCanP, c.doubleLock);
  }
}

TEST_F(Steps, DoubleOpensTheGambleAndALostGambleEndsTheHand) {
  GMain::GameStep = 200;
  GMain::RequestDouble();
  EXPECT_EQ(GMain::GameStep, 200);
  GMain::GameStep = 310;
  GMain::WinPaid = 40;
  SLight::SW = 2;
  GMain::ButtonStartCanP = GMain::ButtonExitCanP = GMain::ButtonScoreCanP = GMain::ButtonDoubleCanP = 0;
  GMain::RequestDouble();
  EXPECT_EQ(GMain::GameStep, 400);
  Frame();
  EXPECT_EQ(GMain::GameStep, 410);
  EXPECT_EQ(CountObjects("DoubleUp"), 1);
  EXPECT_EQ(GMain::ButtonStartCanP + GMain::ButtonExitCanP + GMain::ButtonScoreCanP + GMain::ButtonDoubleCanP, 4);
  EXPECT_EQ(GMain::ButtonBigCanP + GMain::ButtonSmallCanP, 0);
  Frame();
  EXPECT_EQ(GMain::GameStep, 410);
  // The gamble is lost: the win is gone and the round hands back to 312.
  GMain::WinPaid = 0;
  GMain::GameStep = 312;
  Frame();
  EXPECT_EQ(GMain::GameStep, 320);
  EXPECT_EQ(SLight::SW, 2);
  EXPECT_EQ(FramesUntilStep(100), 9);
  EXPECT_EQ(SLight::SW, 0);
}

TEST_F(Steps, BetMaxStaysLockedAtTheTopStakeWhenAHandEnds) {
  GMain::TotalBet = 1000;
  GMain::ButtonBetMaxCanP = 1;
  GMain::GameStep = 320;
  FramesUntilStep(100);
  EXPECT_EQ(GMain::ButtonBetMaxCanP, 1);
  EXPECT_EQ(GMain::ButtonBetCanP, 0);
}

TEST_F(Steps, WaitingAndUnknownStepsDoNothing) {
  for (int step : {115, 200, 240, 310, 410, 5, 999}) {
    SCOPED_TRACE(step);
    GMain::GameStep = step;
    g->MainCount = 0;
    const std::array<int, 5> fin = SPoker::Fin;
    for (int n = 0; n < 40; ++n) Frame();
    EXPECT_EQ(GMain::GameStep, step);
    EXPECT_EQ(g->MainCount, 0.0f);
    EXPECT_EQ(SPoker::Fin, fin);
  }
}

}  // namespace
