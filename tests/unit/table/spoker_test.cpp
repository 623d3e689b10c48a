// The cards on the table: names, turn-overs at their speeds, the deal and draw chains that move
// the step machine on, mirrors, hiding during the double-up and the hold click.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/gmain.h"
#include "support/panel_world.h"
#include "table/sbox.h"
#include "table/spoker.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// The index is the card's position: entries 0 to 4 are the table cards, and entry i + 5 is the
// mirror of entry i. The tests rely on this order for names, widths and pictures.
const char* kCards[10] = {"Poker01",   "Poker02",   "Poker03",   "Poker04",   "Poker05",
                          "Poker01_1", "Poker02_1", "Poker03_1", "Poker04_1", "Poker05_1"};

std::vector<std::string> TenCards() {
  std::vector<std::string> objects;
  for (int i = 0; i < 10; ++i) objects.push_back(panel::Card(kCards[i], 150 + 140 * (i % 5), i < 5 ? 350 : 150));
  return objects;
}

// Card state lives in static members, so the tests start a turn by writing SPoker::SW and
// GMain::GameStep directly and then running frames. Positions that a test leaves alone count on
// their starting values.
class CardTest : public ::testing::Test {
 protected:
  CardTest() : w(TenCards()) {}
  void SetUp() override {
    ASSERT_TRUE(w.ok());
    // One frame lets the cards take their positions and show their backs; draining the sounds
    // afterwards leaves each test only those it causes.
    w.Frame();
    w.NewSounds();
  }
  SPoker& card(int i) { return *w.Obj(kCards[i]).GetScript<SPoker>(); }
  float width(int i) { return w.Obj(kCards[i]).localScale().x; }
  panel::World w;
};

TEST_F(CardTest, PositionsComeFromTheNamesAndEveryCardStartsOnItsBack) {
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(card(i).Name, i) << kCards[i];
    EXPECT_EQ(w.Picture(kCards[i]), 0) << kCards[i];
  }
  // The widths and frame counts expected below rest on this full width.
  EXPECT_EQ(SPoker::ScaleXMax, 100);
}

TEST_F(CardTest, TheDealTurnsTheCardsOneAfterAnotherAndTheFifthEndsTheDeal) {
  SPoker::Fin = {13, 1, 52, 27, 8};
  GMain::GameStep = 115;
  // Only the first card is started by hand; each later one has to be started by the card finishing
  // before it.
  SPoker::SW[0] = 1;
  std::vector<int> finished;
  // The frame limit ends the loop if the chain stalls, so the test fails on the step check instead
  // of hanging.
  for (int frame = 0; frame < 200 && GMain::GameStep == 115; ++frame) {
    w.Frame(1.0f / 60);
    int turning = 0;
    for (int i = 0; i < 5; ++i) {
      if (SPoker::SW[i] != 0 && SPoker::SW[i] != 10) ++turning;
      if (SPoker::SW[i] == 10 && std::find(finished.begin(), finished.end(), i) == finished.end())
        finished.push_back(i);
    }
    EXPECT_LE(turning, 1) << "one card turns at a time";
  }
  EXPECT_EQ(GMain::GameStep, 120);
  EXPECT_THAT(finished, ElementsAre(0, 1, 2, 3, 4));
  EXPECT_THAT(SPoker::PicNumber, ElementsAreArray(SPoker::Fin));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(w.Picture(kCards[i]), SPoker::Fin[i]);
    EXPECT_EQ(width(i), 100);
  }
  // Entries read object:clip in playing order. The mirrors turn as well but add none.
  EXPECT_THAT(w.NewSounds(), ElementsAre("Poker01:Brasko01", "Poker02:Brasko02", "Poker03:Brasko03",
                                         "Poker04:Brasko04", "Poker05:Brasko05"));
}

// One half of a face-up turn takes (100 - 2) / 1000 s: at 1/60 s that is 6 frames of 16.7 units.
TEST_F(CardTest, AFaceUpTurnNarrowsToTwoShowsTheFaceAndWidensBack) {
  SPoker::Fin[0] = 40;
  SPoker::SW[0] = 11;
  int narrowFrames = 0, wideFrames = 0;
  while (SPoker::SW[0] == 11) {
    w.Frame(1.0f / 60);
    ++narrowFrames;
    // The frame that reaches the narrowest point changes the state and the picture together, so
    // the back is expected only while the state is still 11.
    if (SPoker::SW[0] == 11) {
      EXPECT_EQ(w.Picture("Poker01"), 0) << "the back until the narrowest point";
    }
  }
  EXPECT_EQ(SPoker::SW[0], 12);
  EXPECT_EQ(width(0), 2);
  EXPECT_EQ(w.Picture("Poker01"), 40);
  while (SPoker::SW[0] == 12) {
    w.Frame(1.0f / 60);
    ++wideFrames;
  }
  // Five frames narrow the card from 100 to about 16.7, and the sixth would go below 2 and is cut
  // there. Widening likewise reaches about 85.3 after five and stops at 100 on the sixth.
  EXPECT_EQ(narrowFrames, 6);
  EXPECT_EQ(wideFrames, 6);
  EXPECT_EQ(width(0), 100);
}

TEST_F(CardTest, ATurnToTheBackIsSlowerAndSilent) {
  SPoker::SW[2] = 11;
  while (SPoker::SW[2] != 12) w.Frame(1.0f / 60);
  SPoker::SW[2] = 4;  // overrides the widening half
  // Discards the sound of the face-up turn, so the check at the end sees only the turn to the
  // back.
  w.NewSounds();
  int frames = 0;
  while (SPoker::SW[2] != 0 && frames < 100) {
    w.Frame(1.0f / 60);
    ++frames;
    if (SPoker::SW[2] == 5) {
      EXPECT_EQ(w.Picture("Poker03"), 0);
    }
  }
  EXPECT_EQ(SPoker::PicNumber[2], 0);
  EXPECT_EQ(width(2), 100);
  EXPECT_EQ(frames, 1 + 10) << "one frame down from 2, ten up at 10 units a frame";
  EXPECT_THAT(w.NewSounds(), IsEmpty());
  EXPECT_EQ(GMain::GameStep, 0) << "a turn to the back moves no step";
}

TEST_F(CardTest, AVeryLongFrameEndsEachHalfExactlyAtItsBound) {
  SPoker::Fin[4] = 9;
  GMain::GameStep = 115;
  SPoker::SW[4] = 1;
  // A full second is worth 1000 units, far more than the 98 of one half. The excess is dropped
  // rather than carried into the widening, so a turn takes at least two frames.
  w.Frame(1.0f);
  EXPECT_EQ(SPoker::SW[4], 2);
  EXPECT_EQ(width(4), 2);
  EXPECT_EQ(SPoker::ScaleX0_4[4], 2);
  w.Frame(1.0f);
  EXPECT_EQ(SPoker::SW[4], 10);
  EXPECT_EQ(width(4), 100);
  EXPECT_EQ(GMain::GameStep, 120);
}

struct DrawCase {
  const char* label;
  std::array<int, 5> sw;  // after the core's pause at 230: the lowest replaced card at 11
  std::vector<int> turned;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing case
// instead of raw bytes.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.label; }

class DrawChainTest : public CardTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawChainTest, ReplacedCardsTurnLeftToRightAndTheLastEndsTheDraw) {
  GMain::GameStep = 240;
  SPoker::SW = GetParam().sw;
  std::vector<int> turned;
  for (int frame = 0; frame < 300 && GMain::GameStep == 240; ++frame) {
    // Sampled before the frame because the first card is already at 11 on entry. A card stays at
    // 11 for several frames, so it is recorded only when it differs from the last one.
    for (int i = 0; i < 5; ++i)
      if (SPoker::SW[i] == 11 && (turned.empty() || turned.back() != i)) turned.push_back(i);
    w.Frame(1.0f / 60);
  }
  EXPECT_EQ(GMain::GameStep, 250);
  EXPECT_EQ(turned, GetParam().turned);
  EXPECT_THAT(SPoker::SW, ElementsAre(10, 10, 10, 10, 10));
}

// In the starting states 10 is a held card and 0 a replaced card awaiting its turn. With {11, 10,
// 0, 10, 10} card 0 turns, card 1 is passed over, card 2 turns, and with none left waiting the
// step becomes 250.
INSTANTIATE_TEST_SUITE_P(
    Holds, DrawChainTest,
    ::testing::Values(DrawCase{"nothing held", {11, 0, 0, 0, 0}, {0, 1, 2, 3, 4}},
                      DrawCase{"only the last replaced", {10, 10, 10, 10, 11}, {4}},
                      DrawCase{"last held, first and third replaced", {11, 10, 0, 10, 10}, {0, 2}},
                      DrawCase{"middle replaced", {10, 10, 11, 10, 10}, {2}}));

TEST_F(CardTest, ANewDealOverridesATurnToTheBackFromItsCurrentWidth) {
  SPoker::Fin[1] = 22;
  SPoker::SW[1] = 4;
  while (SPoker::SW[1] != 5) w.Frame(1.0f / 60);
  w.Frame(1.0f / 60);
  w.Frame(1.0f / 60);
  // Two widening frames of 10 units bring the card from 2 to about 22. The new deal must continue
  // from there, to about 5.3 after one frame, not jump back to full width.
  const float widening = width(1);
  ASSERT_GT(widening, 2);
  ASSERT_LT(widening, 100);
  SPoker::SW[1] = 1;
  w.Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(width(1), std::max(2.0f, widening - 1000.0f / 60));
  while (SPoker::SW[1] == 1) w.Frame(1.0f / 60);
  EXPECT_EQ(w.Picture("Poker02"), 22);
}

TEST_F(CardTest, MirrorsCopyWidthAndPictureAndNeverMoveTheGame) {
  SPoker::Fin = {5, 6, 7, 8, 9};
  GMain::GameStep = 115;
  SPoker::SW[0] = 1;
  for (int frame = 0; frame < 200 && GMain::GameStep == 115; ++frame) {
    w.Frame(1.0f / 60);
    w.Frame(0);  // a frame without time lets every mirror catch up with its card
    for (int m = 0; m < 5; ++m) {
      EXPECT_EQ(width(m + 5), width(m)) << kCards[m + 5];
      EXPECT_EQ(w.Picture(kCards[m + 5]), SPoker::PicNumber[m]) << kCards[m + 5];
    }
  }
  EXPECT_EQ(GMain::GameStep, 120);
  // Fin[0] is 5 and belongs to mirror 5, Fin[1] is 6 and belongs to mirror 6, so here each
  // mirror's picture equals its own index.
  for (int m = 5; m < 10; ++m) EXPECT_EQ(w.Picture(kCards[m]), m);
  for (const auto& s : w.NewSounds()) EXPECT_EQ(s.find("_1"), std::string::npos) << s;
}

TEST_F(CardTest, TheTableIsHiddenDuringTheDoubleUpAndKeepsItsFaces) {
  SPoker::Fin = {1, 2, 3, 4, 5};
  SPoker::SW[0] = 1;
  GMain::GameStep = 115;
  // A default frame of 1/16 s moves 62.5 units, so a half takes two frames and five cards about
  // twenty; sixty leaves a margin.
  w.Frames(60);
  ASSERT_EQ(GMain::GameStep, 120);
  GMain::NowIsDoubleUp = 1;
  w.Frame();
  for (const char* name : kCards) EXPECT_FALSE(w.Obj(name).rendererEnabled()) << name;
  GMain::NowIsDoubleUp = 0;
  w.Frame();
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(w.Obj(kCards[i]).rendererEnabled()) << kCards[i];
    EXPECT_EQ(w.Picture(kCards[i]), i % 5 + 1) << kCards[i];
  }
}

// A code outside the deck would index past the card pictures; such a card shows its back.
TEST_F(CardTest, ACodeThatNamesNoCardShowsTheBack) {
  SPoker::Fin = {53, -1, 1000, 0, 52};
  // Starting the five together avoids the chain, and ten default frames are more than the four
  // that one turn needs.
  for (int i = 0; i < 5; ++i) SPoker::SW[i] = 11;
  w.Frames(10);
  EXPECT_THAT(SPoker::PicNumber, ElementsAre(0, 0, 0, 0, 52));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w.Picture(kCards[i]), SPoker::PicNumber[i]);
}

// Position 0 keeps such a card's index inside the five-entry static arrays.
TEST_F(CardTest, AnUnknownNameActsAsTheFirstCard) {
  panel::World odd({panel::Card("Joker", 500)});
  ASSERT_TRUE(odd.ok());
  odd.Frame();
  EXPECT_EQ(odd.Obj("Joker").GetScript<SPoker>()->Name, 0);
}

// The hold click, on a table card only and only while the player chooses holds.
class HoldClickTest : public CardTest {};

TEST_F(HoldClickTest, AClickHoldsTheCardAndASecondReleasesIt) {
  GMain::GameStep = 200;
  SBox::Mode[2] = 1;  // a hint mark from the dealt hand
  w.Click("Poker03");
  EXPECT_EQ(SBox::Mode[2], 2);
  EXPECT_THAT(w.NewSounds(), ElementsAre("Poker03:Brasko03"));
  w.Click("Poker03");
  EXPECT_EQ(SBox::Mode[2], 0) << "released to blank, not back to the hint";
  EXPECT_THAT(w.NewSounds(), ElementsAre("Poker03:Brasko03"));
}

TEST_F(HoldClickTest, ClicksOutsideTheHoldStepOrOnAMirrorDoNothing) {
  for (int step : {115, 120, 210, 240, 300, 310, 100}) {
    GMain::GameStep = step;
    w.Click("Poker01");
    EXPECT_EQ(SBox::Mode[0], 0) << "step " << step;
  }
  // The step now allows holds, so only being a mirror can stop this click. The sound check below
  // also covers the clicks in the loop, as nothing drained them.
  GMain::GameStep = 200;
  w.Click("Poker01_1");
  EXPECT_THAT(SBox::Mode, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(w.NewSounds(), IsEmpty());
}

}  // namespace
