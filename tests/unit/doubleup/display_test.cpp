// The double-up display: the turn of the gamble card, the slide between rounds, empty slots, the
// hostess, the prompt, the result caption and the background.
#include <algorithm>
#include <string>
#include <vector>

#include "doubleup/sdoupoker.h"
#include "doubleup/sdublewinlose.h"
#include "unit/doubleup/doubleup_support.h"

namespace doubleup_test {
namespace {

TEST_F(DoubleUpTest, TheGambleCardNarrowsToItsEdgeAndWidensShowingItsFace) {
  Open();
  SDubleUp::DubleUpWinCount = 5;
  NoPreview();
  EXPECT_EQ(SDouPoker::ScaleXMax, 100);
  SDubleUp::Step = 20;
  std::vector<float> widths;
  bool faceBeforeEdge = false;
  ASSERT_TRUE(RunUntil([&] {
    const engine::GameObject& card = Obj("Poker4");
    widths.push_back(card.localScale().x);
    if (widths.back() > 2 && SDubleUp::Step <= 21 && card.mainTexture() != 0) faceBeforeEdge = true;
    return SDubleUp::Step == 23;
  }));
  EXPECT_FALSE(faceBeforeEdge);
  // 600 units of scale a second: 10 a frame down to the edge at 2, then back up to the full 100.
  EXPECT_FLOAT_EQ(widths.front(), 90);
  EXPECT_EQ(*std::min_element(widths.begin(), widths.end()), 2);
  EXPECT_EQ(widths.back(), 100);
  EXPECT_EQ(*std::max_element(widths.begin(), widths.end()), 100);
  EXPECT_EQ(Obj("Poker4").mainTexture(), GMain::PokerData[4]);
  EXPECT_TRUE(Obj("Poker4").rendererEnabled());
}

TEST_F(DoubleUpTest, SlidesEndExactlyOnTheirTargetsWhateverTheFrameLength) {
  for (float dt : {1.0f / 60, 0.25f, 1.0f}) {
    SCOPED_TRACE(dt);
    GMain::GameStep = 410;
    for (int i = 0; i < 5; ++i) GMain::PokerData[5 + i] = kHistory[i];
    Open();
    SDubleUp::DubleUpWinCount = 5;
    NoPreview();
    GMain::PokerData[3] = 40;  // the next gamble card, shown in advance so it is seen sliding in
    GMain::PokerOpen[3] = 1;
    const int played = PlayRound(kBig, dt);
    const auto before = GMain::PokerData;
    SDubleUp::Step = 30;
    float far0 = 0, far4 = 0, far5 = 0;
    bool oldestHidden = false;
    ASSERT_TRUE(RunUntil(
        [&] {
          far0 = std::max(far0, Obj("Poker0").position().x);
          if (SDubleUp::Step <= 32) far4 = std::max(far4, Obj("Poker4").position().x);
          far5 = std::max(far5, Obj("Poker5").position().x);
          if (SDubleUp::Step == 31) oldestHidden = !Obj("Poker9").rendererEnabled();
          return SDubleUp::Step == 10;
        },
        10, dt));
    EXPECT_EQ(far0, 282);
    EXPECT_EQ(far4, 658);
    EXPECT_EQ(far5, 690);
    EXPECT_TRUE(oldestHidden);
    EXPECT_EQ(Obj("Poker0").position().x, 241);
    EXPECT_EQ(Obj("Poker4").position().x, 511);
    EXPECT_EQ(Obj("Poker4").position().y, 295);
    EXPECT_EQ(Obj("Poker5").position().x, 658);
    // The played card heads the history, the row has moved one place towards the gamble card.
    EXPECT_EQ(GMain::PokerData[5], played);
    for (int p = 6; p <= 9; ++p) EXPECT_EQ(GMain::PokerData[p], before[p - 1]);
    EXPECT_EQ(GMain::PokerData[4], 40);
    EXPECT_EQ(GMain::PokerOpen[4], 1);
    EXPECT_EQ(GMain::PokerData[0], SDubleUp::kEmptySlot);
    EXPECT_EQ(Obj("Poker5").mainTexture(), played);
    EXPECT_EQ(Obj("Poker4").mainTexture(), 40);
    EXPECT_FALSE(Obj("Poker0").rendererEnabled());
    GMain::GameStep = 312;
    Frame(dt);
  }
}

TEST_F(DoubleUpTest, AfterFourRowShiftsOnlyTheGambleCardIsLeft) {
  Open();
  SDubleUp::DubleUpWinCount = 5;
  NoPreview();
  for (int r = 0; r < 4; ++r) {
    PlayRound(r % 2);
    NextRound();
  }
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(GMain::PokerData[p], SDubleUp::kEmptySlot);
    EXPECT_FALSE(Obj("Poker" + std::to_string(p)).rendererEnabled()) << p;
  }
  EXPECT_TRUE(Obj("Poker4").rendererEnabled());
  EXPECT_EQ(Obj("Poker4").mainTexture(), 0) << "the last gamble card waits face down";
}

// An empty slot keeps its face-up flag in three places; it must hide without asking its object
// for a picture that does not exist (the engine would warn and keep the old one).
TEST_F(DoubleUpTest, AnEmptySlotHidesWithoutAskingForAPicture) {
  testing::internal::CaptureStderr();
  Open();
  SDubleUp::DubleUpWinCount = 5;
  NoPreview();
  PlayRound(kBig);
  const int shownBefore = Obj("Poker9").mainTexture();

  // The oldest history card at the start of the slide.
  SDubleUp::Step = 30;
  Frame();
  ASSERT_EQ(GMain::PokerData[9], SDubleUp::kEmptySlot);
  ASSERT_EQ(GMain::PokerOpen[9], 1);
  EXPECT_FALSE(Obj("Poker9").rendererEnabled());
  EXPECT_EQ(Obj("Poker9").mainTexture(), shownBefore);

  // The gamble card's slot once the played card has gone to the history.
  ASSERT_TRUE(RunUntil([] { return SDubleUp::Step == 34; }));
  ASSERT_EQ(GMain::PokerData[4], SDubleUp::kEmptySlot);
  ASSERT_EQ(GMain::PokerOpen[4], 1);
  EXPECT_FALSE(Obj("Poker4").rendererEnabled());

  // A collect in that frame carries the empty slot into the history of the next double-up.
  GMain::GameStep = 312;
  Frame();
  ASSERT_FALSE(ScreenOpen());
  ASSERT_EQ(GMain::PokerData[5], SDubleUp::kEmptySlot);
  GMain::GameStep = 410;
  Open();
  EXPECT_FALSE(Obj("Poker5").rendererEnabled());
  SDubleUp::DubleUpWinCount = 0;
  PlayRound(kBig);
  EXPECT_FALSE(Obj("Poker5").rendererEnabled());

  const std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_EQ(warnings.find("has no picture"), std::string::npos) << warnings;
}

TEST_F(DoubleUpTest, ACollectEarlyInTheSlideLeavesTheHistoryWhole) {
  Open();
  SDubleUp::DubleUpWinCount = 5;
  NoPreview();
  const int played = PlayRound(kSmall);
  const auto before = GMain::PokerData;
  SDubleUp::Step = 30;
  Frame();
  Frame();
  ASSERT_EQ(SDubleUp::Step, 31);
  GMain::GameStep = 312;
  Frame();
  EXPECT_FALSE(ScreenOpen());
  EXPECT_EQ(GMain::PokerData[5], played);
  for (int p = 6; p <= 9; ++p) EXPECT_EQ(GMain::PokerData[p], before[p - 1]);
}

// ---- Hostess, prompt, result, background ----

class LanguageTest : public DoubleUpTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    DoubleUpTest::SetUp();
    GMain::ChineseOrEnglish = GetParam();
  }
  bool english() const { return GetParam() == 2; }
};

TEST_P(LanguageTest, TheHostessGreetsEachGuessForTwoSecondsAndCheersTheFifthWin) {
  Open();
  SDubleUp::DubleUpWinCount = 5;
  NoPreview();
  engine::GameObject& girl = Obj("DubleGirl");
  const int greeting = english() ? 2 : 0;
  EXPECT_TRUE(girl.rendererEnabled());
  EXPECT_EQ(girl.mainTexture(), greeting);
  float shown = 0;
  ASSERT_TRUE(RunUntil([&] {
    shown += kDt;
    return !girl.rendererEnabled();
  }));
  EXPECT_NEAR(shown, 2.0, 2.5 * kDt);

  // A guess within the two seconds hides her at once; the next guess brings her back.
  PlayRound(kBig);
  NextRound();
  Frame();
  EXPECT_TRUE(girl.rendererEnabled());
  SDubleUp::Step = 20;
  Frame();
  EXPECT_FALSE(girl.rendererEnabled());
  RunUntil([] { return SDubleUp::Step == 25; });
  for (int r = 2; r < 5; ++r) {
    NextRound();
    PlayRound(kSmall);
  }
  ASSERT_EQ(SDubleUp::Step, 61);
  EXPECT_TRUE(girl.rendererEnabled());
  EXPECT_EQ(girl.mainTexture(), greeting + 1);
}

TEST_P(LanguageTest, ThePromptFlashesShowsTheGuessAndPromptsAgainAfterAWin) {
  Open();
  SDubleUp::DubleUpWinCount = 5;
  NoPreview();
  engine::GameObject& word = Obj("DubleWord");
  const int o = english() ? 6 : 0;
  std::vector<int> pictures{word.mainTexture()};
  for (int i = 0; i < 60; ++i) {
    Frame();
    if (word.mainTexture() != pictures.back()) pictures.push_back(word.mainTexture());
    EXPECT_TRUE(word.rendererEnabled());
  }
  // One second flashing every 0.2 s between the two guess prompts.
  EXPECT_GE(pictures.size(), 5u);
  EXPECT_LE(pictures.size(), 6u);
  for (size_t i = 0; i < pictures.size(); ++i) EXPECT_EQ(pictures[i], o + (i % 2 == 0 ? 0 : 1));

  for (int guess : {kSmall, kBig}) {
    SDubleUp::Step = 20;
    SDubleUp::BigSmall = guess;
    Frame();
    EXPECT_EQ(word.mainTexture(), o + 2 + guess);
    ASSERT_TRUE(RunUntil([] { return SDubleUp::Step == 25; }));
    EXPECT_EQ(word.mainTexture(), o + 4) << "the after-win prompt starts at once";
    Frame();
    EXPECT_TRUE(word.rendererEnabled());
    SDubleUp::Step = 30;
    ASSERT_TRUE(RunUntil([] { return SDubleUp::Step == 31; }));
    Frame();
    EXPECT_FALSE(word.rendererEnabled());
    ASSERT_TRUE(RunUntil([] { return SDubleUp::Step == 10; }));
  }
}

TEST_P(LanguageTest, TheBackgroundAlternatesItsTwoPictures) {
  Open();
  engine::GameObject& bg = Obj("DoubleBG");
  const int o = english() ? 2 : 0;
  EXPECT_EQ(bg.mainTexture(), o);
  int changes = 0, last = bg.mainTexture();
  for (int i = 0; i < 180; ++i) {
    Frame();
    ASSERT_TRUE(bg.mainTexture() == o || bg.mainTexture() == o + 1) << bg.mainTexture();
    if (bg.mainTexture() != last) ++changes;
    last = bg.mainTexture();
  }
  // Every 0.15 s, plus the frame that finds the time up and flips the picture without counting.
  EXPECT_GE(changes, 15);
  EXPECT_LE(changes, 20);
}

INSTANTIATE_TEST_SUITE_P(ChineseAndEnglish, LanguageTest, testing::Values(1, 2));

TEST_F(DoubleUpTest, TheResultBlinksFiveTimesThenStays) {
  struct Case {
    int winCount;
    int guess;
    int result;
  };
  for (const Case c : {Case{5, kBig, 1}, Case{5, kSmall, 1}, Case{0, kBig, 2}}) {
    GMain::GameStep = 410;
    GMain::WinPaid = kW;
    Open();
    SDubleUp::DubleUpWinCount = c.winCount;
    engine::GameObject& caption = Obj("DubleWinLose");
    EXPECT_FALSE(caption.rendererEnabled());
    SDubleUp::Step = 20;
    SDubleUp::BigSmall = c.guess;
    ASSERT_TRUE(RunUntil([] { return SDubleUp::Step == 24 || SDubleUp::Step == 50; }));
    // A seven on a won round shows its own picture.
    const int expected = SDubleWinLose::SW == 3 ? 2 : c.result - 1;
    EXPECT_EQ(SDubleWinLose::SW == 3 ? 1 : SDubleWinLose::SW, c.result);
    int ons = 0;
    bool wasOn = caption.rendererEnabled();
    for (int i = 0; i < 120; ++i) {  // 2 s, before a lost screen closes
      Frame();
      EXPECT_EQ(caption.mainTexture(), expected);
      if (caption.rendererEnabled() && !wasOn) ++ons;
      wasOn = caption.rendererEnabled();
    }
    EXPECT_EQ(ons, 6) << "five blinks, then on for good";
    EXPECT_TRUE(caption.rendererEnabled());
    if (c.result == 1) {
      ASSERT_EQ(SDubleUp::Step, 25);
      NextRound();
      EXPECT_FALSE(caption.rendererEnabled());
    }
    GMain::GameStep = 312;
    Frame();
  }
}

TEST_F(DoubleUpTest, ASevenShowsTheSevenResultWhileBlinkingAndSteady) {
  Open();
  SDubleUp::DubleUpWinCount = 5;
  NoPreview();
  GMain::PokerData[3] = 27;  // a seven, shown in advance as the second round's card
  GMain::PokerOpen[3] = 1;
  PlayRound(kBig);
  NextRound();
  PlayRound(kSmall);
  ASSERT_EQ(SDubleWinLose::SW, 3);
  for (int i = 0; i < 90; ++i) {
    Frame();
    EXPECT_EQ(Obj("DubleWinLose").mainTexture(), 2);
  }
  EXPECT_TRUE(Obj("DubleWinLose").rendererEnabled());
}

TEST_F(DoubleUpTest, AResultStepWithoutAResultKeepsTheCaptionsPicture) {
  testing::internal::CaptureStderr();
  Open();
  SDubleUp::Step = 25;  // as a `set` from a test script could leave it, with no round settled
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(Obj("DubleWinLose").mainTexture(), 0);
  const std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_EQ(warnings.find("has no picture"), std::string::npos) << warnings;
}

}  // namespace
}  // namespace doubleup_test
