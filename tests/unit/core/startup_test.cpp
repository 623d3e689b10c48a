// The machine coming up: credits from the store or granted, the first stake, the welcome screen,
// the start line of the log, the double-up history and the panel's locks; and the resource timer.
#include <algorithm>
#include <climits>
#include <optional>
#include <set>

#include "machine.h"

namespace {

class StartUp : public Machine {};

TEST_F(StartUp, StoredCreditsAtStart) {
  struct Case {
    std::optional<int> stored;
    int shown, storedAfter;
  };
  const Case cases[] = {
      {std::nullopt, 10000, 1000},  // first launch
      {0, 10000, 1000},
      {-50, 10000, 1000},
      {1000, 10000, 1000},
      {1001, 10010, 1001},
      {123456, 1234560, 123456},
      {214748364, 2147483640, 214748364},  // the largest balance that can be shown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or(-1));
    store = engine::MemoryStore{};
    if (c.stored) store.SetInt("Credit", *c.stored);
    GMain::Credits = 0;
    Start();
    EXPECT_EQ(GMain::Credits, c.shown);
    EXPECT_EQ(store.GetInt("Credit"), c.storedAfter);
  }
}

TEST_F(StartUp, StoredCreditsTooLargeToShowAreClampedWithAWarning) {
  for (int stored : {214748365, INT_MAX}) {
    store.SetInt("Credit", stored);
    GMain::Credits = 0;
    testing::internal::CaptureStderr();
    Start();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("too large"), std::string::npos) << err;
    EXPECT_EQ(GMain::Credits, 2147483640);
    EXPECT_EQ(store.GetInt("Credit"), 214748364);
    // The game's own log carries only its start line.
    EXPECT_EQ(world->logLines(), std::vector<std::string>{"Begin Game!"});
  }
}

TEST_F(StartUp, FirstStakeWelcomeScreenAndStepZero) {
  Start();
  EXPECT_TRUE(world->screenNeverSleeps());
  EXPECT_EQ(GMain::D1or10or100, 10);
  EXPECT_EQ(GMain::Bet, 1);
  EXPECT_EQ(GMain::TotalBet, 10);
  EXPECT_EQ(CountObjects("Welcome"), 1);
  EXPECT_EQ(world->logLines(), std::vector<std::string>{"Begin Game!"});
  EXPECT_EQ(GMain::GameStep, 100);  // step 0 ran in the first frame
  EXPECT_EQ(GMain::ChineseOrEnglish, 2);
  EXPECT_EQ(SCallCS::CallAdInterstitial, 1);
  // Start stays unlocked; bet, bet max and exit unlocked; score and the gamble buttons locked.
  EXPECT_EQ(GMain::ButtonStartCanP, 0);
  EXPECT_EQ(GMain::ButtonBetCanP + GMain::ButtonBetMaxCanP + GMain::ButtonExitCanP, 0);
  EXPECT_EQ(GMain::ButtonScoreCanP + GMain::ButtonBigCanP + GMain::ButtonSmallCanP + GMain::ButtonDoubleCanP, 4);
}

TEST_F(StartUp, DoubleUpHistoryGetsFiveDifferentCards) {
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    GMain::ResetStatics();
    Start(seed);
    std::set<int> history(GMain::PokerData.begin() + 5, GMain::PokerData.end());
    ASSERT_EQ(history.size(), 5u) << "seed " << seed;
    EXPECT_GE(*history.begin(), 1);
    EXPECT_LE(*history.rbegin(), 52);
    EXPECT_TRUE(std::all_of(GMain::PokerData.begin(), GMain::PokerData.begin() + 5, [](int c) { return c == 0; }));
  }
}

TEST_F(StartUp, UnloadRunsOnTheFirstFrameThatFindsOneAndAHalfSeconds) {
  Start();
  GMain::GameStep = 999;  // keep the step machine out of the way
  GMain::UnloadResourcesSW = 1;
  for (int n = 1; n <= 3; ++n) {
    world->Frame(0.5f, engine::InputState{});
    EXPECT_EQ(GMain::UnloadResourcesSW, 1) << "frame " << n;
  }
  EXPECT_FLOAT_EQ(g->UnloadResourcesCount, 1.5f);
  world->Frame(0.5f, engine::InputState{});
  EXPECT_EQ(GMain::UnloadResourcesSW, 0);
  EXPECT_EQ(g->UnloadResourcesCount, 0.0f);
}

TEST_F(StartUp, StateTableShowsTheCoreFieldsAndStatics) {
  Start();
  const engine::StateTable t = world->State();
  for (const char* name : {"GMain.GameStep", "GMain.ButtonTksExitSW", "GMain.ButtonExitNoMoneyNoCanP",
                           "GMain.PokerOpen", "GMain.MainCount", "GMain.WinKindScore", "GMain.PokerBak",
                           "GMain.LastHitName"})
    EXPECT_NE(t.Find(name), nullptr) << name;
  EXPECT_EQ(t.Find("GMain.ButtonWelcomeGoCanP"), nullptr);
}

}  // namespace
