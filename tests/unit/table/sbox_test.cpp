// The hold boxes: names, the shared 0.1 s flash with its mirror copy, the picture of each mark
// and phase, and hiding during the double-up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/gmain.h"
#include "support/panel_world.h"
#include "table/sbox.h"

using ::testing::ElementsAre;

namespace {

const char* kBoxes[10] = {"Box01",   "Box02",   "Box03",   "Box04",   "Box05",
                          "Box01_1", "Box02_1", "Box03_1", "Box04_1", "Box05_1"};

class BoxTest : public ::testing::Test {
 protected:
  BoxTest() : w(TenBoxes()) {}
  static std::vector<std::string> TenBoxes() {
    std::vector<std::string> objects;
    for (int i = 0; i < 10; ++i) objects.push_back(panel::Box(kBoxes[i], 150 + 140 * (i % 5), i < 5 ? 250 : 50));
    return objects;
  }
  void SetUp() override { ASSERT_TRUE(w.ok()); }
  panel::World w;
};

TEST_F(BoxTest, PositionsComeFromTheNames) {
  w.Frame();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(w.Obj(kBoxes[i]).GetScript<SBox>()->Name, i) << kBoxes[i];
}

// At 1/16 s a frame the timer passes 0.1 s after two frames and toggles on the third.
TEST_F(BoxTest, TheFlashTogglesEveryTenthKeepingTheExcessAndRefreshesTheMirrors) {
  SBox::Mode = {1, 2, 3, 0, 2, 0, 0, 0, 0, 0};
  std::vector<int> toggles;
  for (int frame = 1; frame <= 9; ++frame) {
    const int before = SBox::Flash;
    w.Frame();
    if (SBox::Flash != before) {
      toggles.push_back(frame);
      EXPECT_THAT(SBox::Mode, ElementsAre(1, 2, 3, 0, 2, 1, 2, 3, 0, 2));
    }
  }
  // 0.125 - 0.1 leaves 0.025: two more frames reach 0.15 and the next toggles, and so on.
  EXPECT_THAT(toggles, ElementsAre(3, 6, 8));
}

struct MarkCase {
  int mark, flash;
  bool visible;
  int picture;  // -1: not checked (hidden)
};

class BoxMarkTest : public BoxTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(BoxMarkTest, EachMarkFlashesBetweenItsTwoPictures) {
  const MarkCase& c = GetParam();
  SBox::Mode[3] = c.mark;
  SBox::Flash = c.flash;
  w.Frame();
  EXPECT_EQ(w.Obj("Box04").rendererEnabled(), c.visible);
  if (c.picture >= 0) {
    EXPECT_EQ(w.Picture("Box04"), c.picture);
  }
}

// Marks outside 0..3 would index past the six pictures; they hide the box like no mark.
INSTANTIATE_TEST_SUITE_P(Marks, BoxMarkTest,
                         ::testing::Values(MarkCase{0, 0, false, -1}, MarkCase{1, 0, true, 0}, MarkCase{1, 1, true, 1},
                                           MarkCase{2, 0, true, 2}, MarkCase{2, 1, true, 3}, MarkCase{3, 0, true, 4},
                                           MarkCase{3, 1, true, 5}, MarkCase{4, 0, false, -1},
                                           MarkCase{-2, 1, false, -1}));

TEST_F(BoxTest, AMirrorBoxFollowsItsBoxWithinATenth) {
  w.Frames(3);
  SBox::Mode[1] = 3;
  w.Frame();
  EXPECT_TRUE(w.Obj("Box02").rendererEnabled());
  EXPECT_FALSE(w.Obj("Box02_1").rendererEnabled()) << "the copy waits for the next toggle";
  while (SBox::Mode[6] != 3) w.Frame();
  w.Frame(0);
  EXPECT_TRUE(w.Obj("Box02_1").rendererEnabled());
  EXPECT_EQ(w.Picture("Box02_1"), w.Picture("Box02"));
}

TEST_F(BoxTest, ALongFrameMakesTheTimerToggleInEachOfTheNextFrames) {
  w.Frame(0.3f);
  EXPECT_EQ(SBox::Flash, 0) << "a toggle frame adds no time, and an adding frame does not toggle";
  w.Frame(0.01f);
  EXPECT_EQ(SBox::Flash, 1);
  w.Frame(0.01f);
  EXPECT_EQ(SBox::Flash, 0);
  EXPECT_LT(SBox::Count, 0.11f);
}

TEST_F(BoxTest, DuringTheDoubleUpMarkedBoxesHideAndTheFlashRuns) {
  SBox::Mode = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  GMain::NowIsDoubleUp = 1;
  w.Frames(3);
  for (const char* name : kBoxes) EXPECT_FALSE(w.Obj(name).rendererEnabled()) << name;
  EXPECT_EQ(SBox::Flash, 1);
  GMain::NowIsDoubleUp = 0;
  w.Frame();
  for (const char* name : kBoxes) EXPECT_TRUE(w.Obj(name).rendererEnabled()) << name;
}

}  // namespace
