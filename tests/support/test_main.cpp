// Test entry point: every test starts from a freshly started program (all script statics back at
// their initial values), as the game itself does.
#include <gtest/gtest.h>

#include "game/scripts.h"

namespace {
class FreshStatics : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { game::ScriptClasses().ResetAllStatics(); }
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStatics);
  return RUN_ALL_TESTS();
}
