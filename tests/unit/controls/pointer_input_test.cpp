// Pointer input: clicks and touches on named objects raise press switches, only for idle and
// unlocked buttons; the held bet button repeats behind its gate; touches act in their first phase.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controls/sbutton.h"
#include "core/gmain.h"
#include "display/sbetnum.h"
#include "support/panel_world.h"

namespace {

// The core object and script-less targets, so switches stay where input leaves them.
class PointerInputTest : public ::testing::Test {
 protected:
  // Only the core is meant to act in these worlds. The card Poker01 has the same x as ButtonExit
  // and needs a y of its own to be hit by itself.
  PointerInputTest()
      : w({panel::Core(), panel::Plain("ButtonStart", 100), panel::Plain("ButtonBetMax", 200),
           panel::Plain("ButtonExit", 300), panel::Plain("ButtonBet", 400), panel::Plain("ButtonWelcomeGo", 500),
           panel::Plain("ButtonTksExit", 600), panel::Plain("ButtonAuto", 700), panel::Plain("Poker01", 300, 300),
           panel::Plain("ButtonScore", 800)}) {}
  void SetUp() override {
    ASSERT_TRUE(w.ok());
    w.Frame();  // the machine comes up and leaves step 0
    // CanP reads the other way round from its name: 0 lets a button be pressed and 1 locks it. The
    // flags are cleared after the first frame, so start-up cannot overwrite them.
    GMain::ButtonStartCanP = GMain::ButtonBetCanP = GMain::ButtonBetMaxCanP = GMain::ButtonExitCanP = 0;
  }
  GMain& core() { return *w.Obj("GMain").GetScript<GMain>(); }
  // Fills in touches only and leaves the mouse fields at their defaults, so a switch raised by
  // this input was raised by a touch.
  engine::InputState Touches(std::initializer_list<engine::Touch> touches) {
    engine::InputState in;
    in.touches = touches;
    return in;
  }
  panel::World w;
};

TEST_F(PointerInputTest, AClickOnAnIdleEnabledButtonRaisesItsSwitchInTheSameFrame) {
  w.Click("ButtonStart");
  EXPECT_EQ(GMain::ButtonStartSW, 1);
  EXPECT_EQ(core().LastHitName, "ButtonStart");
  // No script on this target moves the switch on from 1, so the running state 2 is written by
  // hand. A click that ignored it would put the switch back to 1.
  GMain::ButtonStartSW = 2;
  w.Click("ButtonStart");
  EXPECT_EQ(GMain::ButtonStartSW, 2) << "a running press is not requested again";
}

TEST_F(PointerInputTest, ALockedButtonIgnoresTheClick) {
  GMain::ButtonScoreCanP = 1;
  w.Click("ButtonScore");
  EXPECT_EQ(GMain::ButtonScoreSW, 0);
  // The same click now works with nothing but the lock changed, so the lock alone caused the
  // refusal above.
  GMain::ButtonScoreCanP = 0;
  w.Click("ButtonScore");
  EXPECT_EQ(GMain::ButtonScoreSW, 1);
}

TEST_F(PointerInputTest, TheScreenButtonsReactWheneverTheirSwitchIsIdle) {
  // Locks on other buttons are set to show that the two screen buttons depend on none of them.
  GMain::ButtonStartCanP = GMain::ButtonExitCanP = GMain::ButtonYesCanP = GMain::ButtonNoCanP = 1;
  w.Click("ButtonWelcomeGo");
  w.Click("ButtonTksExit");
  EXPECT_EQ(GMain::ButtonWelcomeGoSW, 1);
  EXPECT_EQ(GMain::ButtonTksExitSW, 1);
}

TEST_F(PointerInputTest, AcceptedButUnusedNamesRaiseTheirSwitch) {
  w.Click("ButtonAuto");
  EXPECT_EQ(GMain::ButtonAutoSW, 1);
}

TEST_F(PointerInputTest, ACardOrNothingUnderThePointerPressesNothing) {
  w.Click("Poker01");
  EXPECT_EQ(core().LastHitName, "Poker01");
  // The point lies to the right of every target, the last of which is centred at x 800. Both mouse
  // flags are set, so this is a full click that merely hits nothing.
  engine::InputState miss;
  miss.mouseX = 1000;
  miss.mouseY = 590;
  miss.mouseDown = miss.mouseHeld = true;
  w.Frame(panel::kDt, miss);
  EXPECT_EQ(core().LastHitName, "Poker01") << "a miss changes nothing";
  // Switches hold 0, 1 or 2, so a sum of zero means that each of the four is idle.
  EXPECT_EQ(GMain::ButtonStartSW + GMain::ButtonBetSW + GMain::ButtonExitSW + GMain::ButtonBetMaxSW, 0);
}

TEST_F(PointerInputTest, TwoFingersOnTwoButtonsInOneFramePressBoth) {
  w.Frame(panel::kDt, Touches({w.TouchOn("ButtonStart"), w.TouchOn("ButtonExit")}));
  EXPECT_EQ(GMain::ButtonStartSW, 1);
  EXPECT_EQ(GMain::ButtonExitSW, 1);
}

TEST_F(PointerInputTest, OnlyTouchesThatBeganThisFrameAreActedOn) {
  // One frame per phase and a single check at the end are enough: nothing in this world lowers a
  // raised switch, so a wrong press in an early phase would still show.
  for (auto phase : {engine::TouchPhase::Moved, engine::TouchPhase::Stationary, engine::TouchPhase::Ended,
                     engine::TouchPhase::Canceled})
    w.Frame(panel::kDt, Touches({w.TouchOn("ButtonStart", phase)}));
  EXPECT_EQ(GMain::ButtonStartSW, 0);
}

TEST_F(PointerInputTest, ATouchReportedAlsoAsTheMouseRegistersOnce) {
  // ClickOn only builds the input, which lets the touch join the same frame. Whichever report
  // comes second finds the switch no longer idle.
  engine::InputState in = w.ClickOn("ButtonBetMax");
  in.touches.push_back(w.TouchOn("ButtonBetMax"));
  w.Frame(panel::kDt, in);
  EXPECT_EQ(GMain::ButtonBetMaxSW, 1);
}

TEST_F(PointerInputTest, TheBetButtonAnswersOnlyTheHeldPointerBehindItsGate) {
  w.Frame(panel::kDt, Touches({w.TouchOn("ButtonBet")}));
  EXPECT_EQ(GMain::ButtonBetSW, 0) << "a touch alone does not press bet";

  engine::InputState held = w.ClickOn("ButtonBet");
  // With mouseDown cleared only the held state remains, as when the press began elsewhere. The
  // three frames below lift one obstacle at a time: first the indicator blocks, then the lock,
  // then neither.
  held.mouseDown = false;
  SBetNum::SW = 2;
  w.Frame(panel::kDt, held);
  EXPECT_EQ(GMain::ButtonBetSW, 0) << "the indicator is still playing a change";
  SBetNum::SW = 0;
  GMain::ButtonBetCanP = 1;
  w.Frame(panel::kDt, held);
  EXPECT_EQ(GMain::ButtonBetSW, 0) << "locked";
  GMain::ButtonBetCanP = 0;
  w.Frame(panel::kDt, held);
  EXPECT_EQ(GMain::ButtonBetSW, 1) << "a pointer that slid onto bet while held presses it";
}

TEST_F(PointerInputTest, MouseRaysComeFromTheCoresOwnCameraWhenItHasOne) {
  // A second camera on the core object looks at a panel one screen to the right.
  panel::World two({R"({"name": "GMain", "script": "GMain", "camera": true, "position": [1536, 300, -100],
                        "audio": )" + panel::Clips({"Brasko08", "Brasko10", "Brasko11", "TolvanScore"}) + "}",
                    panel::Plain("ButtonStart", 1536, 300), panel::Plain("ButtonExit", 512, 300)});
  ASSERT_TRUE(two.ok());
  two.Frame();
  GMain::ButtonStartCanP = GMain::ButtonExitCanP = 0;
  // One screen point serves both halves of the test. Through the core's camera at x 1536 the point
  // 512, 300 meets ButtonStart; through the main camera it meets ButtonExit at x 512.
  engine::InputState in;
  in.mouseX = 512;
  in.mouseY = 300;
  in.mouseDown = in.mouseHeld = true;
  two.Frame(panel::kDt, in);
  EXPECT_EQ(GMain::ButtonStartSW, 1);
  EXPECT_EQ(GMain::ButtonExitSW, 0);
  engine::InputState touch;
  touch.touches.push_back({0, engine::TouchPhase::Began, 512, 300});
  two.Frame(panel::kDt, touch);
  EXPECT_EQ(GMain::ButtonExitSW, 1) << "touches always use the scene's main camera";
}

TEST_F(PointerInputTest, ARayReachesNoFurtherThanAThousandUnits) {
  // A camera at z -100, as on the core in the test above, is 1001 units from a button at z 901,
  // just past the limit.
  panel::World far({panel::Core(), R"({"name": "ButtonStart", "position": [512, 300, 901], "scale": [80, 40, 1],
                                       "collider": [1, 1]})"});
  ASSERT_TRUE(far.ok());
  far.Frame();
  // Unlocked, so that distance is the only thing left to stop the click.
  GMain::ButtonStartCanP = 0;
  far.Click("ButtonStart");
  EXPECT_EQ(GMain::ButtonStartSW, 0);
}

}  // namespace
