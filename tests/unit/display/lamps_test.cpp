// The pay-table lamp, the step caption, the LED caption and the background.
#include <gtest/gtest.h>

#include <string>

#include "core/gmain.h"
#include "display/slight.h"
#include "display_world.h"

using display_test::DisplayWorld;
using display_test::kDt;
using display_test::Obj;

namespace {

// The starting x of 500 matches none of the columns the cases expect, so an x still at 500 means
// the lamp was never moved.
const std::string kLamp = R"({"name":"Light","script":"SLight","position":[500,450,-1],"textures":"@p19"})";

// The picture follows from the other two values as winKind + 9 * (language - 1): class 7 in
// language 2 gives 16, class 9 in language 1 gives 9. The columns are not evenly spaced (64 from
// class 6 to 7, 130 from 7 to 9), so x has to be listed.
struct LampCase {
  int winKind, language, x, picture;
};

class LampTest : public ::testing::TestWithParam<LampCase> {};

TEST_P(LampTest, LightsOverTheWonClassInItsLanguageAndBlinksUntilTheHandEnds) {
  const LampCase& c = GetParam();
  DisplayWorld w(kLamp);
  GMain::ChineseOrEnglish = c.language;
  engine::GameObject& lamp = w.Object("Light");
  w.Run(1);
  EXPECT_FALSE(lamp.rendererEnabled());

  // The class must be in place before the request is raised, because the lamp acts on both in the
  // next frame and answers by moving the switch from 1 to 2.
  GMain::WinKind = c.winKind;
  SLight::SW = 1;
  w.Frames(1);
  EXPECT_EQ(SLight::SW, 2);
  EXPECT_TRUE(lamp.rendererEnabled());
  EXPECT_EQ(lamp.position().x, c.x);
  EXPECT_EQ(lamp.position().y, 450);
  EXPECT_EQ(lamp.position().z, -1);
  EXPECT_EQ(lamp.mainTexture(), c.picture);

  // 0.2 s lit, 0.2 s dark, ... for as long as the win is shown.
  int changes = 0;
  double sinceChange = 0;
  bool lit = true;
  for (int i = 0; i < 600; ++i) {
    w.Frames(1);
    sinceChange += kDt;
    if (lamp.rendererEnabled() != lit) {
      // A phase is 12 frames of 1/60 s. The limits leave room for rounding in the timer and for a
      // change that can only fall on a frame.
      EXPECT_GE(sinceChange, 0.2 - kDt / 2);
      EXPECT_LE(sinceChange, 0.2 + 2 * kDt);
      lit = !lit;
      sinceChange = 0;
      ++changes;
    }
  }
  // The loop covers 10 s, which is 50 changes at exactly 12 frames each and about 46 at 13, so 40
  // leaves a margin.
  EXPECT_GE(changes, 40);

  SLight::SW = 0;  // the hand is over
  w.Frames(1);
  EXPECT_FALSE(lamp.rendererEnabled());
  // Another second spans several blink phases and shows that no leftover timer lights the lamp
  // again.
  w.Run(1);
  EXPECT_FALSE(lamp.rendererEnabled());
}

INSTANTIATE_TEST_SUITE_P(Classes, LampTest,
                         ::testing::Values(LampCase{1, 2, 254, 10}, LampCase{7, 2, 643, 16}, LampCase{9, 2, 773, 18},
                                           LampCase{6, 2, 579, 15}, LampCase{1, 1, 254, 1}, LampCase{9, 1, 773, 9}));

TEST(LampTest, ASceneMayStoreItsOwnColumns) {
  DisplayWorld w(R"({"name":"Light","script":"SLight","position":[0,450,0],"textures":"@p19",
                    "fields":{"Xbuf":[10,20,30,40,50,60,70,80,90]}})");
  // Classes count from 1 and the list from 0, so class 7 takes the seventh entry, 70.
  GMain::WinKind = 7;
  SLight::SW = 1;
  w.Frames(1);
  EXPECT_EQ(w.Object("Light").position().x, 70);
}

TEST(LampTest, ALightRequestWithoutAPayingClassKeepsTheLampDark) {
  DisplayWorld w(kLamp);
  for (int kind : {0, 10, -3}) {
    GMain::WinKind = kind;
    SLight::SW = 1;
    // Half a second would end in a lit phase (lit to 0.2 s, dark to 0.4 s, lit again), so a lamp
    // that blinked by mistake would be caught.
    w.Run(0.5);
    EXPECT_FALSE(w.Object("Light").rendererEnabled()) << "class " << kind;
    EXPECT_EQ(w.Object("Light").position().x, 500);
  }
}

// --- Step caption ---

struct WordCase {
  int step, language, first, second;  // the pair, or -1 when the caption is dark
};

class StepCaptionTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(StepCaptionTest, AlternatesTheStepsPairEveryFifthOfASecond) {
  const WordCase& c = GetParam();
  DisplayWorld w(Obj("Word", "SWord", "@p13"));
  GMain::ChineseOrEnglish = c.language;
  GMain::GameStep = c.step;
  engine::GameObject& word = w.Object("Word");
  w.Frames(1);
  if (c.first < 0) {
    w.Run(1);
    EXPECT_FALSE(word.rendererEnabled());
    EXPECT_EQ(word.mainTexture(), 0);
    return;
  }
  EXPECT_TRUE(word.rendererEnabled());
  EXPECT_EQ(word.mainTexture(), 0);  // the resting picture until the timer first runs out
  std::vector<int> seen;
  int last = word.mainTexture();
  // Four changes need about 0.8 s; the limit of 120 frames makes a stuck caption fail the
  // comparison below instead of looping forever.
  for (int i = 0; i < 120 && seen.size() < 4; ++i) {
    w.Frames(1);
    if (word.mainTexture() != last) seen.push_back(last = word.mainTexture());
  }
  EXPECT_EQ(seen, (std::vector<int>{c.second, c.first, c.second, c.first}));
}

// Language 2 uses the pairs of language 1 shifted by 6, so step 200 goes from 3, 4 to 9, 10.
INSTANTIATE_TEST_SUITE_P(Steps, StepCaptionTest,
                         ::testing::Values(WordCase{100, 1, 1, 2}, WordCase{200, 1, 3, 4}, WordCase{310, 1, 5, 6},
                                           WordCase{100, 2, 7, 8}, WordCase{200, 2, 9, 10}, WordCase{310, 2, 11, 12},
                                           WordCase{0, 2, -1, -1}, WordCase{110, 2, -1, -1},
                                           WordCase{210, 2, -1, -1}, WordCase{312, 2, -1, -1},
                                           WordCase{410, 2, -1, -1}));

TEST(StepCaptionTest, GoesDarkAndBackToRestWhenTheStepMovesOn) {
  DisplayWorld w(Obj("Word", "SWord", "@p13"));
  GMain::GameStep = 200;
  // Long enough to pass the first 0.2 s change, so the caption has left its resting picture.
  w.Run(0.3);
  EXPECT_NE(w.Object("Word").mainTexture(), 0);
  GMain::GameStep = 210;
  w.Frames(1);
  EXPECT_FALSE(w.Object("Word").rendererEnabled());
  EXPECT_EQ(w.Object("Word").mainTexture(), 0);
}

// --- LED caption and background ---

TEST(LedCaptionTest, ScrollsFromTheRightEdgeAndIsAlwaysInsideItsWindow) {
  DisplayWorld w(R"({"name":"LEDword","script":"SLEDword","position":[0,0,-2],"textures":["textures/pic.png"]})");
  engine::GameObject& led = w.Object("LEDword");
  // A frame of zero length lets the script place the caption without scrolling it, so the start
  // can be compared exactly.
  w.Frames(1, 0);
  EXPECT_EQ(led.position().x, 812);
  EXPECT_EQ(led.position().y, 518);
  EXPECT_EQ(led.position().z, -2);
  w.Run(1);
  EXPECT_NEAR(led.position().x, 812 - 50, 1);
  // Ordinary frames, a long pass, and the largest steps a run may take.
  int wraps = 0;
  for (float dt : {kDt, 0.05f, 0.5f, 1.0f, 0.33f}) {
    for (int i = 0; i < 2000; ++i) {
      float before = led.position().x;
      w.Frames(1, dt);
      const float x = led.position().x;
      // The left edge is excluded and the right one included: a caption reaching 216 must have
      // wrapped within that same frame.
      ASSERT_GT(x, 216) << "dt " << dt;
      ASSERT_LE(x, 812) << "dt " << dt;
      EXPECT_EQ(led.position().y, 518);
      // The caption moves left, so x grows only when it wraps.
      wraps += x > before;
    }
  }
  EXPECT_GT(wraps, 100);
}

TEST(BackgroundTest, TakesTheLanguageOfItsFirstFrameAndKeepsIt) {
  for (int language : {1, 2}) {
    DisplayWorld w(Obj("Background", "SBackground", "@p2"));
    GMain::ChineseOrEnglish = language;
    w.Frames(1);
    EXPECT_EQ(w.Object("Background").mainTexture(), language - 1);
    // 3 - language swaps 1 and 2.
    GMain::ChineseOrEnglish = 3 - language;
    w.Frames(5);
    EXPECT_EQ(w.Object("Background").mainTexture(), language - 1);
  }
}

}  // namespace
