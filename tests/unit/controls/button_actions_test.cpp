// What completed presses do: bet levels, the exit, refill, welcome and thank-you flows, the
// double-up guesses, and the screens they open and close.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/scallcs.h"
#include "controls/sbutton.h"
#include "core/gmain.h"
#include "display/sbetnum.h"
#include "display/sexitgame.h"
#include "display/sexitnomoney.h"
#include "display/snomoney.h"
#include "display/sthankyou.h"
#include "display/swelcome.h"
#include "doubleup/sdubleup.h"
#include "support/panel_world.h"

namespace {

// A machine at rest waiting for a stake, with one button of the given name.
class ButtonActionTest : public ::testing::Test {
 protected:
  // The game's state is static, so these values are set before each test body runs. Tests that
  // need another state change it afterwards, mostly before they build their world. The stake
  // agrees with the level: 1 times 10 is 10.
  void SetUp() override {
    GMain::GameStep = 100;
    GMain::Credits = 10000;
    GMain::D1or10or100 = 10;
    GMain::Bet = 1;
    GMain::TotalBet = 10;
  }
  // Presses the button and runs its whole press cycle.
  void Press(panel::World& w, const std::string& name) {
    *SButton::KindNamed(name)->sw = 1;
    // Fifteen frames cover the slowest presses in these tests, which take effect on the 14th. The
    // switch back at 0 shows that the cycle has ended. A failed assertion here leaves only this
    // helper, and the calling test goes on.
    w.Frames(15);
    ASSERT_EQ(*SButton::KindNamed(name)->sw, 0);
  }
  bool Open(panel::World& w, const char* screen) { return w->FindObject(screen) != nullptr; }
};

// In the CanP fields 1 means locked and 0 means the button can be pressed, so betMaxLocked is
// compared with ButtonBetMaxCanP as it stands.
struct BetCase {
  int before, after, betMaxLocked;
};

class BetLevelTest : public ButtonActionTest, public ::testing::WithParamInterface<BetCase> {};

TEST_P(BetLevelTest, BetStepsTheLevelWrappingAtNineteen) {
  GMain::Bet = GetParam().before;
  // The lock starts at the opposite of the expected value, so the test passes only if the press
  // writes it. From level 18 it starts at 0 and must become 1. From level 19 it starts at 1 and
  // must become 0.
  GMain::ButtonBetMaxCanP = 1 - GetParam().betMaxLocked;
  panel::World w({panel::Button("ButtonBet", 100)});
  ASSERT_TRUE(w.ok());
  GMain::ButtonBetSW = 1;
  w.Frame();
  EXPECT_EQ(GMain::Bet, GetParam().after) << "the level changes at press";
  EXPECT_EQ(GMain::ButtonBetMaxCanP, GetParam().betMaxLocked);
  EXPECT_EQ(SBetNum::SW, 1);
}

// Bet max is locked just at level 19, where it could raise nothing. The step from 18 to 19 locks
// it, and the wrap from 19 to 1 frees it again.
INSTANTIATE_TEST_SUITE_P(Levels, BetLevelTest,
                         ::testing::Values(BetCase{1, 2, 0}, BetCase{10, 11, 0}, BetCase{18, 19, 1},
                                           BetCase{19, 1, 0}));

// The level jumps from 3 straight to 19 in the frame of the press. SBetNum::SW is raised as it is
// for a single step, so both buttons announce a new level the same way.
TEST_F(ButtonActionTest, BetMaxGoesToNineteenAndLocksItself) {
  GMain::Bet = 3;
  panel::World w({panel::Button("ButtonBetMax", 100)});
  ASSERT_TRUE(w.ok());
  GMain::ButtonBetMaxSW = 1;
  w.Frame();
  EXPECT_EQ(GMain::Bet, 19);
  EXPECT_EQ(GMain::ButtonBetMaxCanP, 1);
  EXPECT_EQ(SBetNum::SW, 1);
}

// A bet press that a deal overtook in the same frame (a second finger on start) leaves the level
// alone: the hand was staked at it and is paid from its row.
TEST_F(ButtonActionTest, ABetPressAfterTheDealStartedKeepsTheLevel) {
  GMain::Bet = 4;
  // 110 is the step that an accepted press on start sets, so both bet buttons here run after the
  // deal has begun.
  GMain::GameStep = 110;
  panel::World w({panel::Button("ButtonBet", 100), panel::Button("ButtonBetMax", 200)});
  ASSERT_TRUE(w.ok());
  GMain::ButtonBetSW = 1;
  GMain::ButtonBetMaxSW = 1;
  w.Frame();
  EXPECT_EQ(GMain::Bet, 4);
  EXPECT_EQ(SBetNum::SW, 0);
  EXPECT_EQ(w.Picture("ButtonBet"), 4) << "the press itself still runs";
  // One sound for each of the two buttons: the presses are heard although neither changes the
  // level.
  EXPECT_EQ(w.NewSounds().size(), 2u);
}

// Bet max and start pressed in one frame, in either order of the button objects: the hand is
// never staked at one level and paid from another.
class SameFrameBetAndDealTest : public ButtonActionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SameFrameBetAndDealTest, TheStakeAlwaysMatchesTheLevel) {
  const bool startFirst = GetParam();
  std::vector<std::string> objects = {panel::Button("ButtonBetMax", 100), panel::Button("ButtonStart", 200, "@start")};
  // The order of the objects decides which button acts first within a frame, so swapping them
  // covers both outcomes.
  if (startFirst) std::swap(objects[0], objects[1]);
  panel::World w(objects);
  ASSERT_TRUE(w.ok());
  w.Frame();
  GMain::ButtonBetMaxSW = 1;
  GMain::ButtonStartSW = 1;
  w.Frame();
  // When start acts first, it takes the stake of 10 from 10000, leaving 9990, and bet max then
  // finds the deal begun and leaves level 1 alone. When bet max acts first, the level is 19 while
  // the stake still belongs to level 1, so start is refused and no credits are taken.
  if (startFirst) {
    EXPECT_EQ(GMain::GameStep, 110);
    EXPECT_EQ(GMain::Credits, 9990);
    EXPECT_EQ(GMain::Bet, 1);
  } else {
    EXPECT_EQ(GMain::GameStep, 100) << "refused while the new level's stake is not yet set";
    EXPECT_EQ(GMain::Credits, 10000);
    EXPECT_EQ(GMain::Bet, 19);
    EXPECT_THAT(w.NewSounds(), ::testing::Contains("ButtonStart:TolvanCantPress"));
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, SameFrameBetAndDealTest, ::testing::Bool());

TEST_F(ButtonActionTest, ExitOpensTheExitScreenAtCompletionAndLocksThePanel) {
  panel::World w({panel::Button("ButtonExit", 100)});
  ASSERT_TRUE(w.ok());
  GMain::ButtonExitSW = 1;
  // The exit press completes on the fifth frame, so four frames must leave the screen shut. The
  // four panel buttons checked below are locked once it is open.
  w.Frames(4);
  EXPECT_FALSE(Open(w, "ExitGame")) << "not before the press completes";
  w.Frame();
  EXPECT_TRUE(Open(w, "ExitGame"));
  EXPECT_EQ(GMain::ButtonExitCanP, 1);
  EXPECT_EQ(GMain::ButtonStartCanP, 1);
  EXPECT_EQ(GMain::ButtonBetCanP, 1);
  EXPECT_EQ(GMain::ButtonBetMaxCanP, 1);
}

// Two fingers on exit and start in one frame: the deal goes ahead and the exit screen stays shut,
// so the exit flow cannot unlock the bet buttons under a hand in play.
TEST_F(ButtonActionTest, ExitCompletingAfterADealStartedOpensNothing) {
  panel::World w({panel::Button("ButtonExit", 100)});
  ASSERT_TRUE(w.ok());
  GMain::ButtonExitSW = 1;
  w.Frame();
  // The step changes between frames, after the exit press was accepted at step 100. The button
  // therefore has to look at the step again on completion, not just at the press.
  GMain::GameStep = 115;
  GMain::ButtonBetCanP = 1;
  // This makes six frames in all, one more than a normal exit press needs. With the switch back at
  // 0, the screen is missing because it was refused and not because the press is still running.
  w.Frames(5);
  EXPECT_EQ(GMain::ButtonExitSW, 0);
  EXPECT_FALSE(Open(w, "ExitGame"));
}

TEST_F(ButtonActionTest, DoubleAfterAWonGuessStartsTheNextGuess) {
  GMain::GameStep = 410;
  // Within game step 410, a double-up step of 25 is a won guess waiting for the player's choice.
  // Doubling moves it to 30 and locks both double and score, so only one of the two choices can be
  // taken.
  SDubleUp::Step = 25;
  panel::World w({panel::Button("ButtonDouble", 100)});
  ASSERT_TRUE(w.ok());
  Press(w, "ButtonDouble");
  EXPECT_EQ(SDubleUp::Step, 30);
  EXPECT_EQ(GMain::ButtonDoubleCanP, 1);
  EXPECT_EQ(GMain::ButtonScoreCanP, 1);
  EXPECT_EQ(GMain::GameStep, 410);
}

TEST_F(ButtonActionTest, DoubleAtAWinShownOpensTheDoubleUp) {
  // From 310, a win on show, the same button moves the game step to 400 instead of moving the
  // double-up's own step.
  GMain::GameStep = 310;
  panel::World w({panel::Button("ButtonDouble", 100)});
  ASSERT_TRUE(w.ok());
  Press(w, "ButtonDouble");
  EXPECT_EQ(GMain::GameStep, 400);
}

TEST_F(ButtonActionTest, DoubleOutsideItsStepsChangesNothing) {
  GMain::GameStep = 410;
  // At step 20 a guess has been made but the player has no choice to double yet. The press runs
  // its cycle, yet the step and the lock stay as they were.
  SDubleUp::Step = 20;
  panel::World w({panel::Button("ButtonDouble", 100)});
  ASSERT_TRUE(w.ok());
  Press(w, "ButtonDouble");
  EXPECT_EQ(SDubleUp::Step, 20);
  EXPECT_EQ(GMain::ButtonDoubleCanP, 0);
}

// The guess is 0 for big and 1 for small. The locked value is expected of both guess buttons,
// whichever one was pressed.
struct GuessCase {
  const char* name;
  int step, stepAfter, guess, locked;
};

class GuessTest : public ButtonActionTest, public ::testing::WithParamInterface<GuessCase> {};

TEST_P(GuessTest, BigAndSmallGuessOnlyWhenTheRoundAsks) {
  const GuessCase& c = GetParam();
  SDubleUp::Step = c.step;
  // 7 is neither guess, so a press that should be ignored can be told from one that stored 0 or 1.
  SDubleUp::BigSmall = 7;
  panel::World w({panel::Button(c.name, 100)});
  ASSERT_TRUE(w.ok());
  Press(w, c.name);
  EXPECT_EQ(SDubleUp::Step, c.stepAfter);
  EXPECT_EQ(SDubleUp::BigSmall, c.guess);
  EXPECT_EQ(GMain::ButtonBigCanP, c.locked);
  EXPECT_EQ(GMain::ButtonSmallCanP, c.locked);
}

// Step 10 is where the round asks: either button moves it to 20 and locks the pair. At 20 or 30
// the step, the 7 and the open locks must all survive the press.
INSTANTIATE_TEST_SUITE_P(Guesses, GuessTest,
                         ::testing::Values(GuessCase{"ButtonBig", 10, 20, 0, 1}, GuessCase{"ButtonSmall", 10, 20, 1, 1},
                                           GuessCase{"ButtonBig", 20, 20, 7, 0}, GuessCase{"ButtonSmall", 30, 30, 7, 0}));

TEST_F(ButtonActionTest, ScoreCollectsAShownWin) {
  GMain::GameStep = 310;
  panel::World w({panel::Button("ButtonScore", 100)});
  ASSERT_TRUE(w.ok());
  Press(w, "ButtonScore");
  // Collecting moves the step on from 310 and allows the win to be paid into the credits. Double
  // is locked with it, so a win being collected cannot also be staked on a guess.
  EXPECT_EQ(GMain::GameStep, 312);
  EXPECT_EQ(GMain::WinPaidCanToCredit, 1);
  EXPECT_EQ(GMain::ButtonDoubleCanP, 1);
}

// The screen is the one that must open: "ThankYou" when the player leaves, "ExitNoMoney" when a
// refill is offered first.
struct YesCase {
  int credits, bet;
  const char* screen;
  int betMaxLocked;
};

class YesTest : public ButtonActionTest, public ::testing::WithParamInterface<YesCase> {};

TEST_P(YesTest, YesLeavesWithARefillsWorthOrOffersOne) {
  const YesCase& c = GetParam();
  GMain::Credits = c.credits;
  GMain::Bet = c.bet;
  // This is the state an opened exit screen leaves behind: its switch at 1 and all four panel
  // buttons locked.
  GMain::ButtonExitCanP = GMain::ButtonStartCanP = GMain::ButtonBetCanP = GMain::ButtonBetMaxCanP = 1;
  SExitGame::SW = 1;
  panel::World w({panel::Button("ButtonYes", 100), panel::Button("ButtonNo", 200)});
  ASSERT_TRUE(w.ok());
  GMain::ButtonYesSW = 1;
  w.Frame();
  EXPECT_EQ(GMain::ButtonYesCanP, 1) << "both answers lock at press";
  EXPECT_EQ(GMain::ButtonNoCanP, 1);
  w.Frames(5);
  EXPECT_EQ(SExitGame::SW, 2);
  EXPECT_TRUE(Open(w, c.screen));
  // Leaving asks for the interstitial with 2 and keeps the panel locked. The refill offer asks for
  // the banner to be hidden with 3 and frees exit and start, while bet stays locked on both paths.
  const bool leaves = std::string(c.screen) == "ThankYou";
  EXPECT_EQ(SCallCS::CallAdInterstitial, leaves ? 2 : 0);
  EXPECT_EQ(SCallCS::CallAdBanner, leaves ? 0 : 3);
  EXPECT_EQ(GMain::ButtonExitCanP, leaves ? 1 : 0);
  EXPECT_EQ(GMain::ButtonStartCanP, leaves ? 1 : 0);
  EXPECT_EQ(GMain::ButtonBetCanP, 1) << "the bet button stays locked";
  EXPECT_EQ(GMain::ButtonBetMaxCanP, c.betMaxLocked);
}

// The border is 10000 credits: that amount leaves, and 9999 gets the offer. On the offer path bet
// max is freed at level 5 but stays locked at 19, its top level.
INSTANTIATE_TEST_SUITE_P(Credits, YesTest,
                         ::testing::Values(YesCase{10000, 5, "ThankYou", 1}, YesCase{250000, 19, "ThankYou", 1},
                                           YesCase{9999, 5, "ExitNoMoney", 0}, YesCase{9990, 19, "ExitNoMoney", 1},
                                           YesCase{0, 1, "ExitNoMoney", 0}));

// Start depends on the credits and the total bet, bet max only on the level, so the cases vary the
// two apart.
struct NoCase {
  int credits, totalBet, bet;
  int startLocked, betMaxLocked;
};

class NoTest : public ButtonActionTest, public ::testing::WithParamInterface<NoCase> {};

TEST_P(NoTest, NoClosesTheExitScreenAndUnlocksWhatTheCreditsAllow) {
  const NoCase& c = GetParam();
  GMain::Credits = c.credits;
  GMain::TotalBet = c.totalBet;
  GMain::Bet = c.bet;
  GMain::ButtonExitCanP = GMain::ButtonStartCanP = GMain::ButtonBetCanP = GMain::ButtonBetMaxCanP = 1;
  panel::World w({panel::Button("ButtonNo", 200)});
  ASSERT_TRUE(w.ok());
  GMain::ButtonNoSW = 1;
  w.Frames(5);
  EXPECT_EQ(SExitGame::SW, 0) << "the no button holds its picture 0.3 s";
  w.Frame();
  EXPECT_EQ(SExitGame::SW, 2);
  EXPECT_EQ(GMain::ButtonExitCanP, 0);
  EXPECT_EQ(GMain::ButtonBetCanP, 0);
  EXPECT_EQ(GMain::ButtonStartCanP, c.startLocked);
  EXPECT_EQ(GMain::ButtonBetMaxCanP, c.betMaxLocked);
}

// Credits equal to the stake are enough, so 1000 against 1000 frees start while 990 keeps it
// locked. Bet max stays locked at 19 and is freed at 18.
INSTANTIATE_TEST_SUITE_P(Credits, NoTest,
                         ::testing::Values(NoCase{10000, 1000, 19, 0, 1}, NoCase{1000, 1000, 18, 0, 0},
                                           NoCase{990, 1000, 18, 1, 0}));

// Holds a pointer to the screen's static switch, so one test can open either refill screen and
// watch it being told to close.
struct RefillCase {
  const char* button;
  int* screenSW;
  const char* screen;
};

class RefillTest : public ButtonActionTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(RefillTest, RefillSetsTenThousandStoresItUnlocksAndShowsTheLogo) {
  const RefillCase& c = GetParam();
  // 40 credits do not cover the stake of 300, but 10000 do, and level 12 is below 19. That is why
  // the refill can free all four buttons that start out locked.
  GMain::Credits = 40;
  GMain::Bet = 12;
  GMain::TotalBet = 300;
  GMain::ButtonExitCanP = GMain::ButtonStartCanP = GMain::ButtonBetCanP = GMain::ButtonBetMaxCanP = 1;
  *c.screenSW = 1;
  panel::World w({panel::Button(c.button, 100)});
  ASSERT_TRUE(w.ok());
  *SButton::KindNamed(c.button)->sw = 1;
  w.Frame();
  EXPECT_EQ(*SButton::KindNamed(c.button)->canP, 1) << "locks itself at press";
  // With the press frame this makes 13 frames with the credits still at 40. The refill comes on
  // the 14th.
  w.Frames(12);
  EXPECT_EQ(GMain::Credits, 40) << "0.8 s before the refill";
  w.Frame();
  EXPECT_EQ(GMain::Credits, 10000);
  // The stored number is a tenth of the credits on the machine: 10000 is kept as 1000.
  EXPECT_EQ(w.store.GetInt("Credit"), 1000);
  EXPECT_EQ(*c.screenSW, 2);
  EXPECT_EQ(SCallCS::CallAdInterstitial, 2);
  EXPECT_TRUE(Open(w, "PelkLogo"));
  EXPECT_EQ(GMain::ButtonExitCanP, 0);
  EXPECT_EQ(GMain::ButtonBetCanP, 0);
  EXPECT_EQ(GMain::ButtonStartCanP, 0);
  EXPECT_EQ(GMain::ButtonBetMaxCanP, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, RefillTest,
                         ::testing::Values(RefillCase{"ButtonNoMoneyYes", &SNoMoney::SW, "NoMoney"},
                                           RefillCase{"ButtonExitNoMoneyYes", &SExitNoMoney::SW, "ExitNoMoney"}));

TEST_F(ButtonActionTest, LeavingWithFewCreditsShowsTheThankYouScreen) {
  GMain::Credits = 500;
  SExitNoMoney::SW = 1;
  panel::World w({panel::Button("ButtonExitNoMoneyNo", 100), panel::Button("ButtonExitNoMoneyYes", 200)});
  ASSERT_TRUE(w.ok());
  GMain::ButtonExitNoMoneyNoSW = 1;
  w.Frame();
  EXPECT_EQ(GMain::ButtonExitNoMoneyYesCanP, 1);
  EXPECT_EQ(GMain::ButtonExitNoMoneyNoCanP, 1);
  // The same 14 frames as a refill, but the credits stay at 500. Both answers were locked on the
  // first frame, so a late yes cannot refill while the player is leaving.
  w.Frames(13);
  EXPECT_TRUE(Open(w, "ThankYou"));
  EXPECT_EQ(SExitNoMoney::SW, 2);
  EXPECT_EQ(SCallCS::CallAdInterstitial, 2);
  EXPECT_EQ(GMain::Credits, 500);
}

TEST_F(ButtonActionTest, TheWelcomeButtonComesForwardThenRemovesItselfWhenPressed) {
  panel::World w({panel::Button("ButtonWelcomeGo", 100)});
  ASSERT_TRUE(w.ok());
  w.Frames(3);
  EXPECT_EQ(w.Obj("ButtonWelcomeGo").position().z, 0) << "stays back while the screen loads";
  // The button waits for SWelcome::SW to reach 2, then moves only in z, from 0 to -16, and answers
  // by setting 3. The press later moves the switch on to 5.
  SWelcome::SW = 2;
  w.Frame();
  EXPECT_EQ(w.Obj("ButtonWelcomeGo").position().z, -16);
  EXPECT_EQ(w.Obj("ButtonWelcomeGo").position().x, 100);
  EXPECT_EQ(SWelcome::SW, 3);
  GMain::ButtonWelcomeGoSW = 1;
  w.Frames(13);
  // The object must survive the first 13 frames, because its press is still running on it. It
  // removes itself on the 14th, so a test must not fetch it by name after that.
  ASSERT_NE(w->FindObject("ButtonWelcomeGo"), nullptr);
  w.Frame();
  EXPECT_EQ(w->FindObject("ButtonWelcomeGo"), nullptr);
  EXPECT_EQ(SWelcome::SW, 5);
  EXPECT_EQ(GMain::UnloadResourcesSW, 1);
  EXPECT_EQ(SCallCS::CallAdInterstitial, 2);
}

TEST_F(ButtonActionTest, TheThankYouButtonComesForwardOnceAndQuits) {
  panel::World w({panel::Button("ButtonTksExit", 100)});
  ASSERT_TRUE(w.ok());
  SThankYou::SW = 1;
  w.Frame();
  EXPECT_EQ(w.Obj("ButtonTksExit").position().z, -16);
  EXPECT_EQ(SThankYou::SW, 2);
  // The switch went from 1 to 2 as the button came forward. The extra frames show that it rests
  // there and that coming forward does not quit by itself.
  w.Frames(3);
  EXPECT_EQ(SThankYou::SW, 2);
  EXPECT_FALSE(w->quitRequested());
  Press(w, "ButtonTksExit");
  EXPECT_TRUE(w->quitRequested());
}

TEST_F(ButtonActionTest, AShortPictureArrayNeverShowsAPictureItLacks) {
  panel::World w({panel::Button("ButtonScore", 100, "@three"), panel::Button("ButtonStart", 200, "@three")});
  ASSERT_TRUE(w.ok());
  GMain::GameStep = 200;
  SButton::FlashSW = 1;
  GMain::ButtonScoreSW = 1;
  GMain::ButtonStartSW = 1;
  // The flash and both presses are switched on together, and a full press picture can be number 4,
  // as the bet button shows above. A short array lacks it, so the picture has to stay at 0 in each
  // frame, not just at the end.
  for (int i = 0; i < 6; ++i) {
    w.Frame();
    EXPECT_EQ(w.Picture("ButtonScore"), 0);
    EXPECT_EQ(w.Picture("ButtonStart"), 0);
  }
}

}  // namespace
