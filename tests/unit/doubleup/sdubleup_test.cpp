// The double-up round: the opening that fixes the player's luck, the gamble cards, the pays, the
// collect and the loss.
#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "doubleup/sdublewinlose.h"
#include "unit/doubleup/doubleup_support.h"

namespace doubleup_test {
namespace {

bool IsSeven(int c) { return c >= 25 && c <= 28; }

// ---- The opening ----

struct Opening {
  int winCount;
  int previewPos;  // -1: no preview
  int previewCard;
};

class OpeningTest : public DoubleUpTest {
 protected:
  // Opens the double-up n times over with a win of `storedWin` stored credits.
  std::vector<Opening> DrawOpenings(int n, int storedWin) {
    GMain::WinPaid = storedWin * GMain::D1or10or100;
    Open(/*withDisplay=*/false);
    std::vector<Opening> out;
    for (int i = 0; i < n; ++i) {
      SDubleUp::Step = 0;
      Frame();
      EXPECT_EQ(GMain::Winx50, GMain::WinPaid);
      Opening o{SDubleUp::DubleUpWinCount, -1, 0};
      for (int p = 0; p < 5; ++p) {
        if (GMain::PokerOpen[p] == 0) {
          EXPECT_EQ(GMain::PokerData[p], 0) << "a face-down row card is drawn only in its round";
          continue;
        }
        EXPECT_EQ(o.previewPos, -1) << "two preview cards";
        o.previewPos = p;
        o.previewCard = GMain::PokerData[p];
      }
      out.push_back(o);
    }
    return out;
  }
};

TEST_F(OpeningTest, DrawnWinCountsFollowTheTableOfTwentyThree) {
  const int n = 23000;
  std::map<int, int> seen;
  for (const Opening& o : DrawOpenings(n, 10)) ++seen[o.winCount];
  const double weights[6] = {8, 5, 4, 3, 2, 1};
  double chi2 = 0;
  for (int c = 0; c <= 5; ++c) {
    const double expected = n * weights[c] / 23;
    chi2 += (seen[c] - expected) * (seen[c] - expected) / expected;
  }
  EXPECT_EQ(seen.size(), 6u) << "a count outside 0..5 was drawn (the end marker?)";
  // Five degrees of freedom: 40 is far beyond anything chance gives.
  EXPECT_LT(chi2, 40.0);
}

TEST_F(OpeningTest, LargeWinsAreCappedAtOneRoundThenAtNone) {
  struct Case {
    int storedWin;
    int maxCount;
  };
  for (const Case c : {Case{999, 5}, Case{1000, 1}, Case{1500, 1}, Case{1999, 1}, Case{2000, 0}, Case{2500, 0}}) {
    SCOPED_TRACE(c.storedWin);
    NewWorld(11);
    const int n = 2300;
    std::map<int, int> seen;
    for (const Opening& o : DrawOpenings(n, c.storedWin)) ++seen[o.winCount];
    EXPECT_EQ(seen.rbegin()->first, c.maxCount);
    // The cap lowers the drawn count; it does not draw again: every count of 1 or more becomes 1.
    if (c.maxCount == 1) {
      EXPECT_NEAR(seen[1] / double(n), 15.0 / 23, 0.05);
    }
  }
}

TEST_F(OpeningTest, APreviewNeverShowsTheFirstRoundToLose) {
  const std::vector<Opening> openings = DrawOpenings(46000, 10);
  std::map<int, std::array<int, 4>> byCount;  // win count -> openings with the preview at 0..3
  int previews = 0;
  for (const Opening& o : openings) {
    if (o.previewPos < 0) continue;
    ++previews;
    ASSERT_LT(o.previewPos, 4) << "the gamble card of round 1 is never shown in advance";
    ++byCount[o.winCount][o.previewPos];
    EXPECT_GE(o.previewCard, 1);
    EXPECT_LE(o.previewCard, 52);
    EXPECT_EQ(std::count(kHistory.begin(), kHistory.end(), o.previewCard), 0) << "the preview repeats a history card";
  }
  EXPECT_NEAR(previews / double(openings.size()), 0.5, 0.02);

  // Row position p is the gamble card of round 5 - p. With c rounds to win, the preview moves off
  // round c + 1 (position 4 - c) one place left (position 0 wraps to 3), which so gets it twice.
  struct Case {
    int winCount, forbidden, receiving;
  };
  for (const Case c : {Case{1, 3, 2}, Case{2, 2, 1}, Case{3, 1, 0}, Case{4, 0, 3}}) {
    SCOPED_TRACE(c.winCount);
    const auto& at = byCount[c.winCount];
    EXPECT_EQ(at[c.forbidden], 0);
    for (int p = 0; p < 4; ++p) {
      if (p == c.forbidden || p == c.receiving) continue;
      EXPECT_GT(at[p], 0);
      EXPECT_GT(at[c.receiving], 1.5 * at[p]);
    }
  }
  for (int count : {0, 5})
    for (int p = 0; p < 4; ++p) EXPECT_GT(byCount[count][p], 0) << count << " rounds to win, position " << p;
}

// ---- Rounds ----

TEST_F(DoubleUpTest, TheRoundsToWinDecideEveryGuess) {
  struct Case {
    int winCount;
    std::vector<int> guesses;
    std::vector<bool> won;
  };
  const Case cases[] = {
      {0, {kBig}, {false}},
      {0, {kSmall}, {false}},
      {1, {kBig, kSmall}, {true, false}},
      {3, {kSmall, kBig, kSmall, kBig}, {true, true, true, false}},
      {5, {kBig, kSmall, kBig, kSmall, kBig}, {true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    for (int trial = 0; trial < 20; ++trial) {
      SCOPED_TRACE(testing::Message() << c.winCount << " rounds to win, trial " << trial);
      GMain::GameStep = 410;
      GMain::WinPaid = kW;
      Open();
      SDubleUp::DubleUpWinCount = c.winCount;
      NoPreview();
      int expectedWin = kW;
      for (size_t r = 0; r < c.guesses.size(); ++r) {
        if (r > 0) NextRound();
        GMain::ButtonScoreCanP = GMain::ButtonDoubleCanP = 1;
        const int card = PlayRound(c.guesses[r]);
        const bool big = c.guesses[r] == kBig;
        if (c.won[r]) {
          // A round to win may bring a seven, which wins either way.
          EXPECT_TRUE(big ? card >= 25 : card <= 28) << card;
          expectedWin = r == 4 ? kW * 50 : expectedWin * 2;
          EXPECT_EQ(SDubleWinLose::SW, IsSeven(card) ? 3 : 1);
          EXPECT_EQ(Obj("DoubleUp").audio().clip(), r == 4 ? "Tolvan5Win" : "TolvanWin");
          EXPECT_EQ(GMain::ButtonScoreCanP, 0);
          EXPECT_EQ(SDubleUp::WinCount, static_cast<int>(r) + 1);
        } else {
          // A round to lose never brings a seven: Big gets an ace to six, Small an eight to king.
          EXPECT_TRUE(big ? card <= 24 : card >= 29) << card;
          expectedWin = 0;
          EXPECT_EQ(SDubleUp::Step, 50);
          EXPECT_EQ(SDubleWinLose::SW, 2);
          EXPECT_EQ(Obj("DoubleUp").audio().clip(), "TolvanLose");
        }
        EXPECT_EQ(GMain::WinPaid, expectedWin);
      }
      if (c.won.back()) {
        // After the fifth win only score is left.
        EXPECT_EQ(SDubleUp::Step, 61);
        EXPECT_EQ(GMain::ButtonScoreCanP, 0);
        EXPECT_EQ(GMain::ButtonDoubleCanP, 1);
        GMain::GameStep = 312;
      }
      ASSERT_TRUE(RunUntil([this] { return !ScreenOpen(); }, 3));
    }
  }
}

TEST_F(DoubleUpTest, APreviewCardDecidesItsRoundAsShown) {
  struct Case {
    int winCount;
    int previewCard;
    int guess;
    bool won;
    int result;
  };
  const Case cases[] = {
      {5, 30, kSmall, false, 2},  // an eight: lost although a round was still to be won
      {1, 50, kBig, true, 1},     // a king: won although the second round was to be lost
      {5, 26, kSmall, true, 3},   // a seven wins for Small too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.previewCard);
    GMain::GameStep = 410;
    GMain::WinPaid = kW;
    Open();
    SDubleUp::DubleUpWinCount = c.winCount;
    NoPreview();
    GMain::PokerData[3] = c.previewCard;
    GMain::PokerOpen[3] = 1;
    Frame();
    EXPECT_EQ(Obj("Poker3").mainTexture(), c.previewCard) << "the preview shows its face from the opening on";
    PlayRound(kBig);
    NextRound();
    ASSERT_EQ(GMain::PokerData[4], c.previewCard);
    EXPECT_EQ(Obj("Poker4").mainTexture(), c.previewCard);

    SDubleUp::Step = 20;
    SDubleUp::BigSmall = c.guess;
    float narrowest = Obj("Poker4").localScale().x;
    ASSERT_TRUE(RunUntil([&] {
      narrowest = std::min(narrowest, Obj("Poker4").localScale().x);
      return SDubleUp::Step == 25 || SDubleUp::Step == 50;
    }));
    EXPECT_EQ(narrowest, 100) << "a card already face up does not turn";
    EXPECT_EQ(GMain::PokerData[4], c.previewCard);
    EXPECT_EQ(SDubleUp::Step, c.won ? 25 : 50);
    EXPECT_EQ(SDubleWinLose::SW, c.result);
    EXPECT_EQ(GMain::WinPaid, c.won ? 4 * kW : 0);
    GMain::GameStep = 312;
    Frame();
  }
}

TEST_F(DoubleUpTest, CollectingAfterTheThirdWinTakesEightTimesAndKeepsTheLastCard) {
  Open();
  SDubleUp::DubleUpWinCount = 5;
  NoPreview();
  GMain::ButtonAutoCanP = 1;
  PlayRound(kBig);
  NextRound();
  PlayRound(kSmall);
  NextRound();
  const int last = PlayRound(kBig);
  EXPECT_EQ(GMain::WinPaid, 8 * kW);
  const auto before = GMain::PokerData;

  GMain::GameStep = 312;  // score: the core counts the win into the credits
  Frame();
  EXPECT_FALSE(ScreenOpen());
  EXPECT_TRUE(world->objects().empty()) << "the whole screen goes with the controller";
  EXPECT_EQ(GMain::WinPaid, 8 * kW);
  EXPECT_EQ(GMain::NowIsDoubleUp, 0);
  EXPECT_EQ(GMain::UnloadResourcesSW, 1);
  EXPECT_EQ(GMain::ButtonAutoCanP, 0);
  EXPECT_EQ(GMain::PokerData[5], last);
  for (int p = 6; p <= 9; ++p) EXPECT_EQ(GMain::PokerData[p], before[p - 1]);

  // The next double-up shows that card as its most recent history card.
  GMain::GameStep = 410;
  GMain::WinPaid = kW;
  Open();
  EXPECT_EQ(GMain::PokerData[5], last);
  EXPECT_TRUE(Obj("Poker5").rendererEnabled());
  EXPECT_EQ(Obj("Poker5").mainTexture(), last);
}

TEST_F(DoubleUpTest, AGambleCardNeverRepeatsACardOnTheStrip) {
  std::mt19937 guesses(3);
  int rounds = 0;
  for (int screen = 0; screen < 60; ++screen) {
    GMain::GameStep = 410;
    GMain::WinPaid = kW;
    Open();
    SDubleUp::DubleUpWinCount = static_cast<int>(guesses() % 6);
    for (int r = 0;; ++r) {
      if (r > 0) NextRound();
      PlayRound(static_cast<int>(guesses() % 2));
      ++rounds;
      const auto& d = GMain::PokerData;
      for (int p = 0; p < 10; ++p)
        if (p != 4) {
          ASSERT_NE(d[p], d[4]) << "screen " << screen << ", round " << r << ", position " << p;
        }
      if (SDubleUp::Step != 25 || guesses() % 4 == 0) break;
    }
    if (SDubleUp::Step != 50) GMain::GameStep = 312;
    ASSERT_TRUE(RunUntil([this] { return !ScreenOpen(); }, 3));
  }
  EXPECT_GT(rounds, 100);
}

TEST_F(DoubleUpTest, GambleCardsComeFromTheRangeOfTheirGuess) {
  Open(/*withDisplay=*/false);
  SDubleUp& controller = *Obj("DoubleUp").GetScript<SDubleUp>();
  struct Case {
    bool big;
    bool toWin;
    int lo, hi;
  };
  for (const Case c : {Case{true, true, 25, 52}, Case{true, false, 29, 52}, Case{false, true, 1, 28},
                       Case{false, false, 1, 24}}) {
    SCOPED_TRACE(testing::Message() << (c.big ? "Big" : "Small") << (c.toWin ? " to win" : " to lose"));
    SDubleUp::WinCount = 2;
    SDubleUp::DubleUpWinCount = c.toWin ? 3 : 2;
    // Nine cards of the range already on the strip: the draw must avoid them all.
    const int taken[9] = {c.lo, c.lo + 1, c.lo + 2, c.lo + 3, c.lo + 4, c.lo + 5, c.lo + 6, c.lo + 7, c.lo + 8};
    std::map<int, int> drawn;
    for (int i = 0; i < 2000; ++i) {
      for (int p = 0, t = 0; p < 10; ++p)
        GMain::PokerData[p] = p == 4 ? 0 : taken[t++];
      c.big ? controller.GiveBigPoker() : controller.GiveSmallPoker();
      const int card = GMain::PokerData[4];
      ASSERT_GE(card, c.lo + 9);
      ASSERT_LE(card, c.hi);
      ++drawn[card];
    }
    EXPECT_EQ(static_cast<int>(drawn.size()), c.hi - c.lo + 1 - 9) << "every free card of the range can come";
  }
}

TEST_F(DoubleUpTest, ALostRoundClosesTheScreenTwoAndAHalfSecondsLater) {
  Open();
  SDubleUp::DubleUpWinCount = 0;
  GMain::ButtonAutoCanP = 1;
  PlayRound(kSmall);
  ASSERT_EQ(SDubleUp::Step, 50);
  EXPECT_EQ(GMain::WinPaid, 0);
  int frames = 0;
  while (GMain::GameStep == 410 && frames < 1000) {
    ASSERT_TRUE(ScreenOpen());
    EXPECT_EQ(GMain::NowIsDoubleUp, 1);
    Frame();
    ++frames;
  }
  // 2.5 s at 60 frames a second, give or take the frame that finds the sum at the threshold.
  EXPECT_GE(frames, 150);
  EXPECT_LE(frames, 152);
  // The core collects nothing, and the screen has closed in that same frame.
  EXPECT_EQ(GMain::GameStep, 312);
  EXPECT_EQ(SDubleUp::Step, 51);
  EXPECT_EQ(GMain::WinPaid, 0);
  EXPECT_FALSE(ScreenOpen());
  EXPECT_EQ(GMain::NowIsDoubleUp, 0);
  EXPECT_EQ(GMain::UnloadResourcesSW, 1);
  EXPECT_EQ(GMain::ButtonAutoCanP, 0);
}

TEST_F(DoubleUpTest, AFreshScreenForgetsTheStepTheLastOneLeft) {
  SDubleUp::Step = 61;
  SDubleUp::WinCount = 5;
  SDubleUp::BigSmall = 1;
  Open();
  EXPECT_EQ(SDubleUp::WinCount, 0);
  EXPECT_EQ(SDubleUp::BigSmall, 0);
  EXPECT_EQ(GMain::NowIsDoubleUp, 1);
  for (int p = 0; p < 5; ++p) {
    if (GMain::PokerOpen[p] == 0) {
      EXPECT_EQ(GMain::PokerData[p], 0);
    }
  }
}

}  // namespace
}  // namespace doubleup_test
