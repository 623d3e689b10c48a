// The button panel: the press cycle's timing, sounds and pictures per button, the idle looks by
// lock flag, flash phase, language and step, the shared flash clock, and short picture arrays.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controls/sbutton.h"
#include "core/gmain.h"
#include "display/sexitgame.h"
#include "support/panel_world.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// One press to play through: the starting language, then what the button must show, sound and
// last. The rows cover different buttons because picture, clip and press time vary between them.
struct PressCase {
  const char* name;
  // 1 selects the Chinese pictures, 2 the other set.
  int language;  // GMain.ChineseOrEnglish
  int pressed;   // picture while the press runs
  const char* sound;
  // Counts the frame that completes the press, so the switch reads 2 for one frame fewer: a value
  // of 5 means four frames at 2 and idle on the fifth.
  int frames;  // frames of 1/16 s until the switch is back at 0
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name << " language " << c.language; }

// Returns the address of the static switch itself, so a test can raise a press and watch it
// through the same pointer. The name must be one that KindNamed knows, since the result is used
// directly.
int* SwitchOf(const std::string& name) { return SButton::KindNamed(name)->sw; }

class PressCycleTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(PressCycleTest, HoldsThePressedPictureForItsPressTimeThenGoesIdle) {
  const PressCase& c = GetParam();
  GMain::ChineseOrEnglish = c.language;
  // The world below holds no core object, so no step machine moves these values on. They give a
  // press a playable state: step 100 with credits well above the stake.
  GMain::GameStep = 100;
  GMain::Credits = 10000;
  GMain::TotalBet = 10;
  GMain::D1or10or100 = 10;
  GMain::Bet = 5;
  panel::World w({panel::Button(c.name, 100)});
  ASSERT_TRUE(w.ok());
  w.Frame();
  // NewSounds hands over what was played since its last call. Calling it here discards anything
  // from the first frame, so later checks see the press alone.
  w.NewSounds();
  int& sw = *SwitchOf(c.name);
  sw = 1;
  // Stops one frame short of the total; the frame after the loop is the one that must complete the
  // press.
  for (int frame = 1; frame < c.frames; ++frame) {
    w.Frame();
    ASSERT_EQ(sw, 2) << "frame " << frame;
    EXPECT_EQ(w.Picture(c.name), c.pressed) << "frame " << frame;
    if (frame == 1) {
      // Reading the list here also empties it, so the check after the loop covers the second frame
      // up to the last one before completion.
      EXPECT_THAT(w.NewSounds(), ElementsAre(std::string(c.name) + ":" + c.sound));
    }
  }
  EXPECT_THAT(w.NewSounds(), IsEmpty()) << "the sound plays once, at press";
  w.Frame();
  EXPECT_EQ(sw, 0);
  // Only the difference is checked, because the idle picture depends on the button's lock and
  // flash phase.
  EXPECT_NE(w.Picture(c.name), c.pressed);
}

// 0.2 s is five frames of 1/16 s (four to count past it, one to complete), 0.3 s six, 0.8 s 14.
INSTANTIATE_TEST_SUITE_P(
    Buttons, PressCycleTest,
    ::testing::Values(PressCase{"ButtonBet", 2, 4, "TolvanButton", 5}, PressCase{"ButtonBet", 1, 2, "TolvanButton", 5},
                      PressCase{"ButtonBetMax", 2, 4, "TolvanButton", 5},
                      PressCase{"ButtonExit", 2, 4, "Brasko10", 5}, PressCase{"ButtonScore", 2, 4, "TolvanButton", 5},
                      PressCase{"ButtonBig", 2, 4, "TolvanButton", 5}, PressCase{"ButtonSmall", 1, 2, "TolvanButton", 5},
                      PressCase{"ButtonDouble", 2, 4, "TolvanButton2", 5},
                      PressCase{"ButtonYes", 2, 2, "TolvanButton", 5}, PressCase{"ButtonYes", 1, 1, "TolvanButton", 5},
                      PressCase{"ButtonNo", 2, 2, "TolvanButton", 6},
                      PressCase{"ButtonNoMoneyYes", 2, 2, "TolvanButton", 14},
                      PressCase{"ButtonNoMoneyYes", 1, 1, "TolvanButton", 14},
                      PressCase{"ButtonExitNoMoneyYes", 1, 2, "TolvanButton", 14},
                      PressCase{"ButtonExitNoMoneyNo", 2, 2, "TolvanButton", 14},
                      PressCase{"ButtonTksExit", 2, 2, "TolvanButton", 14}));

// One press of start at a given step. The same button deals, draws, collects or does nothing
// depending on step and credits, so a row gives the step expected afterwards along with picture
// and sound.
struct StartCase {
  const char* label;
  int language, step, credits;
  int pressed;  // -1: the idle picture stays
  const char* sound;  // "" for none
  int stepAfter;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.label; }

class StartPressTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartPressTest, PicturesAndSoundFollowWhatThePressTurnedOutToBe) {
  const StartCase& c = GetParam();
  GMain::ChineseOrEnglish = c.language;
  GMain::GameStep = c.step;
  GMain::Credits = c.credits;
  // The stake is 10 times 10, or 100. The row with 90 credits therefore cannot pay and stays at
  // step 100, while 1000 credits move on to 110.
  GMain::TotalBet = 100;
  GMain::Bet = 10;
  GMain::D1or10or100 = 10;
  panel::World w({panel::Button("ButtonStart", 100, "@start")});
  ASSERT_TRUE(w.ok());
  w.Frame();
  // Taken before the press so that rows with -1 can ask for an unchanged picture without naming
  // it. It cannot blink meanwhile, as no exit button is present to run the flash clock.
  const int idle = w.Picture("ButtonStart");
  w.NewSounds();
  GMain::ButtonStartSW = 1;
  w.Frame();
  EXPECT_EQ(w.Picture("ButtonStart"), c.pressed < 0 ? idle : c.pressed);
  if (*c.sound) {
    EXPECT_THAT(w.NewSounds(), ElementsAre(std::string("ButtonStart:") + c.sound));
  } else {
    EXPECT_THAT(w.NewSounds(), IsEmpty());
  }
  EXPECT_EQ(GMain::GameStep, c.stepAfter);
  EXPECT_EQ(GMain::ButtonStartSW, 2) << "the press runs whatever it did";
  // With the frame that started the press this makes five, the full 0.2 s press.
  w.Frames(4);
  EXPECT_EQ(GMain::ButtonStartSW, 0);
}

// In these rows the Chinese pressed pictures lie six below the others: 2 against 8 for the deal, 5
// against 11 for the draw. A refused deal still shows the pressed picture but plays another clip
// and leaves the step alone.
INSTANTIATE_TEST_SUITE_P(
    Steps, StartPressTest,
    ::testing::Values(StartCase{"deal", 2, 100, 1000, 8, "Brasko06", 110},
                      StartCase{"deal during the pause", 2, 320, 1000, 8, "Brasko06", 330},
                      StartCase{"deal with Chinese pictures", 1, 100, 1000, 2, "Brasko06", 110},
                      StartCase{"deal refused", 2, 100, 90, 8, "TolvanCantPress", 100},
                      StartCase{"draw", 2, 200, 1000, 11, "Brasko07", 210},
                      StartCase{"draw with Chinese pictures", 1, 200, 1000, 5, "Brasko07", 210},
                      StartCase{"collect", 2, 310, 1000, -1, "", 312},
                      StartCase{"while dealing", 2, 115, 1000, -1, "", 115}));

// The two flash phases are separate fields so that a row can raise one and not the other, which
// shows which of them the button follows.
struct IdleCase {
  const char* label;
  const char* name;
  // Name of a picture set for panel::Button; the expected picture is an index into that set.
  const char* pictures;
  int language, locked, flash, exitFlash, step;
  int picture;
};

void PrintTo(const IdleCase& c, std::ostream* os) { *os << c.label; }

class IdleLookTest : public ::testing::TestWithParam<IdleCase> {};

TEST_P(IdleLookTest, ShowsBaseOrLitPicture) {
  const IdleCase& c = GetParam();
  GMain::ChineseOrEnglish = c.language;
  GMain::GameStep = c.step;
  SButton::FlashSW = c.flash;
  SExitGame::FlashSW = c.exitFlash;
  const SButton::Kind* kind = SButton::KindNamed(c.name);
  // A kind without a lock has a null canP, and its row's locked value then has no effect.
  if (kind->canP) *kind->canP = c.locked;
  panel::World w({panel::Button(c.name, 100, c.pictures)});
  ASSERT_TRUE(w.ok());
  // No row uses ButtonExit, which runs the flash clock, so the phase set above holds through both
  // frames.
  w.Frames(2);
  EXPECT_EQ(w.Picture(c.name), c.picture);
}

// The start rows again keep the languages six apart: draw lit is 10, or 4 in Chinese. ButtonBet
// would show 3 when lit in language 2; the shorter set has no such picture, so it falls back to 0.
INSTANTIATE_TEST_SUITE_P(
    Looks, IdleLookTest,
    ::testing::Values(
        IdleCase{"panel lit", "ButtonBet", "@panel", 2, 0, 1, 0, 100, 3},
        IdleCase{"panel lit, Chinese", "ButtonBetMax", "@panel", 1, 0, 1, 0, 100, 1},
        IdleCase{"panel dark phase", "ButtonScore", "@panel", 2, 0, 0, 1, 100, 0},
        IdleCase{"panel locked", "ButtonDouble", "@panel", 2, 1, 1, 1, 100, 0},
        IdleCase{"start deal lit", "ButtonStart", "@start", 2, 0, 1, 0, 100, 7},
        IdleCase{"start deal dark", "ButtonStart", "@start", 2, 0, 0, 0, 320, 6},
        IdleCase{"start draw lit", "ButtonStart", "@start", 2, 0, 1, 0, 200, 10},
        IdleCase{"start draw dark", "ButtonStart", "@start", 2, 0, 0, 0, 200, 9},
        IdleCase{"start draw locked", "ButtonStart", "@start", 2, 1, 1, 0, 200, 9},
        IdleCase{"start draw lit, Chinese", "ButtonStart", "@start", 1, 0, 1, 0, 200, 4},
        IdleCase{"start deal locked, Chinese", "ButtonStart", "@start", 1, 1, 1, 0, 115, 0},
        IdleCase{"yes blinks with the exit screen", "ButtonYes", "@panel", 2, 0, 0, 1, 100, 2},
        IdleCase{"yes ignores the panel phase", "ButtonNo", "@panel", 2, 0, 1, 0, 100, 0},
        IdleCase{"yes lit, Chinese", "ButtonYes", "@panel", 1, 0, 0, 1, 100, 1},
        IdleCase{"yes locked", "ButtonNo", "@panel", 2, 1, 0, 1, 100, 0},
        IdleCase{"refill blinks with the panel", "ButtonNoMoneyYes", "@panel", 2, 0, 1, 0, 100, 2},
        IdleCase{"refill ignores the exit screen", "ButtonExitNoMoneyNo", "@panel", 2, 0, 0, 1, 100, 0},
        IdleCase{"screen button lit", "ButtonTksExit", "@panel", 2, 0, 1, 0, 100, 1},
        IdleCase{"screen button dark", "ButtonWelcomeGo", "@panel", 1, 0, 0, 0, 100, 0},
        IdleCase{"auto never changes", "ButtonAuto", "@panel", 2, 0, 1, 0, 100, 0},
        IdleCase{"stop never changes", "ButtonStop2", "@panel", 2, 0, 1, 0, 100, 0},
        IdleCase{"a picture the button lacks shows its base", "ButtonBet", "@three", 2, 0, 1, 0, 100, 0},
        IdleCase{"start with only panel pictures", "ButtonStart", "@panel", 2, 0, 1, 0, 200, 0}));

TEST(ButtonNameTest, NumbersComeFromTheObjectNameOrTheSceneField) {
  // Other is no known button name, so its scene field 11 counts. ButtonNo is known, so its name
  // gives 13 and the field 99 is ignored.
  panel::World w({panel::Button("ButtonBetMax", 100), panel::Button("ButtonTksExit", 200),
                  panel::Button("Other", 300, "@panel", R"({"Name": 11})"),
                  panel::Button("ButtonNo", 400, "@panel", R"({"Name": 99})")});
  ASSERT_TRUE(w.ok());
  w.Frame();
  EXPECT_EQ(w.Obj("ButtonBetMax").GetScript<SButton>()->Name, 2);
  EXPECT_EQ(w.Obj("ButtonTksExit").GetScript<SButton>()->Name, 20);
  EXPECT_EQ(w.Obj("Other").GetScript<SButton>()->Name, 11);
  EXPECT_EQ(w.Obj("ButtonNo").GetScript<SButton>()->Name, 13);
}

TEST(ButtonNameTest, AButtonNumberNoButtonHasNeverReacts) {
  panel::World w({panel::Button("Stray", 300, "@panel", R"({"Name": 16})")});
  ASSERT_TRUE(w.ok());
  // The phase that lights enabled buttons, so staying at picture 0 is not just the dark half of
  // the blink.
  SButton::FlashSW = 1;
  w.Frames(3);
  EXPECT_EQ(w.Picture("Stray"), 0);
}

TEST(ButtonStillTest, AcceptedButUnusedSwitchesStayRaised) {
  panel::World w({panel::Button("ButtonAuto", 100), panel::Button("ButtonStop1", 200)});
  ASSERT_TRUE(w.ok());
  GMain::ButtonAutoSW = 1;
  GMain::ButtonStop1SW = 1;
  // Twenty frames of 1/16 s are 1.25 s, longer than the longest press in the table above, 0.8 s,
  // so a press that was going to end would have ended.
  w.Frames(20);
  EXPECT_EQ(GMain::ButtonAutoSW, 1);
  EXPECT_EQ(GMain::ButtonStop1SW, 1);
  EXPECT_EQ(w.Picture("ButtonAuto"), 0);
}

TEST(FlashClockTest, TheExitButtonTogglesThePhaseEveryThreeTenthsKeepingTheExcess) {
  // ButtonExit drives the shared phase; ButtonBet is here only to show that another button follows
  // it.
  panel::World w({panel::Button("ButtonExit", 100), panel::Button("ButtonBet", 200)});
  ASSERT_TRUE(w.ok());
  std::vector<int> toggles;
  int last = SButton::FlashSW;
  for (int frame = 1; frame <= 24; ++frame) {
    w.Frame();
    // Records the frame number of each change. The 0.0125 s kept at frame 6 and five more frames
    // make 0.325 s by frame 11, so frame 12 toggles again.
    if (SButton::FlashSW != last) toggles.push_back(frame);
    last = SButton::FlashSW;
    // Every enabled panel button follows the same phase.
    EXPECT_EQ(w.Picture("ButtonBet"), SButton::FlashSW == 1 ? 3 : 0) << "frame " << frame;
  }
  // Five frames of 1/16 s pass 0.3 s; the sixth toggles and keeps 0.0125 s, and so on.
  EXPECT_THAT(toggles, ElementsAre(6, 12, 18, 24));
}

TEST(FlashClockTest, WithoutAnExitButtonNothingBlinks) {
  panel::World w({panel::Button("ButtonBet", 200)});
  ASSERT_TRUE(w.ok());
  // Thirty frames are 1.875 s, several flash periods. The counter staying at 0 shows that other
  // buttons do not even advance the clock.
  w.Frames(30);
  EXPECT_EQ(SButton::FlashSW, 0);
  EXPECT_EQ(SButton::CountFlash, 0);
}

// The lock is consulted when a press is requested, not while it runs. It is set after the first of
// five frames here, and the press must still end on time and open its screen.
TEST(PressCycleTest, LockingAButtonDuringItsPressDoesNotCutItShort) {
  GMain::GameStep = 100;
  panel::World w({panel::Button("ButtonExit", 100)});
  ASSERT_TRUE(w.ok());
  GMain::ButtonExitSW = 1;
  w.Frame();
  GMain::ButtonExitCanP = 1;
  w.Frames(4);
  EXPECT_EQ(GMain::ButtonExitSW, 0);
  EXPECT_NE(w->FindObject("ExitGame"), nullptr) << "the completion ran";
}

}  // namespace
