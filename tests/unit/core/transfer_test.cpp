// Counting a win into the credits: the frames a count takes at a steady 60 frames per second,
// the hurried count, the scoring sound, the stored credits, and the ceiling of the credits.
#include <algorithm>

#include "core/credits.h"
#include "machine.h"

namespace {

class Transfer : public Machine {
 protected:
  void SetUp() override {
    Machine::SetUp();
    Start();
    GMain::GameStep = 312;  // the step machine waits while the count runs
  }
  void Frame60() { world->Frame(1.0f / 60, engine::InputState{}); }
};

TEST_F(Transfer, FramesACountTakesAtSixtyFramesPerSecond) {
  struct Case {
    int win, frames;
  };
  for (const Case c : {Case{10, 10}, Case{150, 150}, Case{20000, 200}, Case{300000, 450}}) {
    SCOPED_TRACE(c.win);
    GMain::GameStep = 312;
    g->MainCount = 0;  // as the step machine leaves it when a count begins
    GMain::Credits = 5000;
    store.SetInt("Credit", 123);
    GMain::WinPaid = c.win;
    GMain::WinPaidCanToCredit = 1;
    for (int n = 1; n < c.frames; ++n) {
      Frame60();
      ASSERT_GT(GMain::WinPaid, 0) << "ended early, on frame " << n;
      ASSERT_EQ(GMain::Credits + GMain::WinPaid, 5000 + c.win);
    }
    EXPECT_EQ(store.GetInt("Credit"), 123);  // stored only when the count is over
    Frame60();
    EXPECT_EQ(GMain::WinPaid, 0);
    EXPECT_EQ(GMain::Credits, 5000 + c.win);
    EXPECT_EQ(GMain::WinPaidCanToCredit, 0);
    EXPECT_EQ(g->WinnerPaidCount, 0);
    EXPECT_EQ(store.GetInt("Credit"), (5000 + c.win) / 10);
    Frame60();  // the step machine leaves 312 once the count is over
    EXPECT_EQ(GMain::GameStep, 320);
  }
}

TEST_F(Transfer, OneCreditAFrameForTheFirstHundredFramesThenChunks) {
  GMain::WinPaid = 20000;
  GMain::WinPaidCanToCredit = 1;
  for (int n = 0; n < 100; ++n) Frame60();
  EXPECT_EQ(GMain::WinPaid, 19900);
  Frame60();
  EXPECT_EQ(GMain::WinPaid, 19900 - 151);
  for (int n = 102; n <= 150; ++n) Frame60();
  EXPECT_EQ(GMain::WinPaid, 19900 - 50 * 151);
  Frame60();
  EXPECT_EQ(GMain::WinPaid, 19900 - 50 * 151 - 1151);
}

TEST_F(Transfer, ChunksComeEarlyWhenTheFramesAreSlow) {
  GMain::WinPaid = 20000;
  GMain::WinPaidCanToCredit = 1;
  world->Frame(3.0f, engine::InputState{});  // past 2.5 s on the first frame
  EXPECT_EQ(GMain::WinPaid, 20000 - 1151);
}

TEST_F(Transfer, HurriedCountMovesEverythingInOneFrame) {
  GMain::Credits = 70;
  GMain::WinPaid = 300000;
  GMain::WinPaidCanToCredit = 2;
  Frame60();
  EXPECT_EQ(GMain::WinPaid, 0);
  EXPECT_EQ(GMain::Credits, 300070);
  EXPECT_EQ(GMain::WinPaidCanToCredit, 0);
  EXPECT_EQ(store.GetInt("Credit"), 30007);
}

TEST_F(Transfer, CountOfNothingEndsOnItsFirstFrameAndStores) {
  GMain::Credits = 4440;
  GMain::WinPaid = 0;
  GMain::WinPaidCanToCredit = 1;
  Frame60();
  EXPECT_EQ(GMain::WinPaidCanToCredit, 0);
  EXPECT_EQ(store.GetInt("Credit"), 444);
  EXPECT_TRUE(Sounds().empty());  // nothing to count, nothing to hear
}

TEST_F(Transfer, ScoringSoundStartsOnTheFirstFrameAndStopsLoopingAtTheEnd) {
  GMain::WinPaid = 3;
  GMain::WinPaidCanToCredit = 1;
  Frame60();
  EXPECT_EQ(Sounds(), std::vector<std::string>{"TolvanScore"});
  EXPECT_TRUE(g->gameObject().audio().loop());
  Frame60();
  Frame60();
  EXPECT_EQ(GMain::WinPaid, 0);
  EXPECT_EQ(Sounds().size(), 1u);  // started once, not every frame
  EXPECT_FALSE(g->gameObject().audio().loop());
}

TEST_F(Transfer, CreditsStopAtTheLargestMultipleOfTenThatFits) {
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    GMain::GameStep = 312;
    g->MainCount = 0;
    GMain::Credits = credits::kMaxShown - 20;
    GMain::WinPaid = 300000;
    GMain::WinPaidCanToCredit = mode;
    for (int n = 0; n < 1000 && GMain::WinPaidCanToCredit != 0; ++n) Frame60();
    EXPECT_EQ(GMain::WinPaid, 0);
    EXPECT_EQ(GMain::Credits, 2147483640);
    EXPECT_EQ(store.GetInt("Credit"), 214748364);
  }
}

}  // namespace
