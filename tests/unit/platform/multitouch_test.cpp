// Several fingers at once in a headless script, so that a monkey run's multi-touch input can be
// replayed exactly by the runner.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "platform/headless/runner.h"
#include "probe.h"

using ::testing::HasSubstr;

namespace {

TEST(MultiTouchTest, TouchatTakesOnePointPerFingerUpToTen) {
  std::vector<engine::Command> commands;
  std::string error;
  ASSERT_TRUE(engine::ParseScript("touchat 1 2 30.5 40 -5 6\n", &commands, &error)) << error;
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].x, 1.0f);
  EXPECT_EQ(commands[0].y, 2.0f);
  EXPECT_THAT(commands[0].morePoints, ::testing::ElementsAre(std::pair{30.5f, 40.0f}, std::pair{-5.0f, 6.0f}));
  for (const char* bad : {"touchat 1 2 3\n", "clickat 1 2 3 4\n", "touchat 1 2 x 4\n",
                          "touchat 1 1 2 2 3 3 4 4 5 5 6 6 7 7 8 8 9 9 10 10 11 11\n"}) {
    EXPECT_FALSE(engine::ParseScript(bad, &commands, &error)) << bad;
    EXPECT_THAT(error, HasSubstr("line 1: ")) << bad;
  }
}

TEST(MultiTouchTest, EveryFingerBeginsInOneFrameAndEndsInTheNext) {
  probe::RunnerFixture f;
  auto& runner = f.runner;
  auto& err = f.err;
  ASSERT_TRUE(runner.ok()) << err.str();
  probe::Journal().clear();
  ASSERT_EQ(runner.RunScript("touchat 100 500 700 300\n"), engine::kRunOk) << err.str();
  EXPECT_EQ(runner.world().frameCount(), 2);
  // The first finger also reached the game as mouse button 0 ("Front" lies under it).
  EXPECT_THAT(probe::Journal(), ::testing::Contains("Front:click"));
  const auto& up = runner.world().input().touches;
  ASSERT_EQ(up.size(), 2u);
  EXPECT_EQ(up[0].fingerId, 0);
  EXPECT_EQ(up[1].fingerId, 1);
  EXPECT_EQ(up[1].phase, engine::TouchPhase::Ended);
  EXPECT_FLOAT_EQ(up[1].x, 700);
  EXPECT_FLOAT_EQ(up[1].y, 300);
}

}  // namespace
