// The frame order the game's scripts rely on, ray casts and templates.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "probe.h"

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

namespace {

// The world, the frame stepping and the probe lookup come from probe::Fixture. No scene is loaded
// until a test calls Load, which lets tests examine what loading itself records.
struct WorldTest : probe::Fixture, ::testing::Test {
  void Load() {
    std::vector<std::string> errors;
    ASSERT_TRUE(world.LoadScene("main.json", &errors)) << ::testing::PrintToString(errors);
  }
  // The journal is copied and then emptied, so each check sees only what happened since the
  // previous Take. A bare Take() discards the entries of the setup.
  std::vector<std::string> Take() {
    auto j = probe::Journal();
    probe::Journal().clear();
    return j;
  }
};

TEST_F(WorldTest, LoadHandlersRunAtOnceAndCreationHandlersBeforeTheFirstFrame) {
  Load();
  EXPECT_THAT(Take(), ElementsAre("Back:load", "Front:load"));
  // Creation handlers wait from Load until this first frame. All of them run before any per-frame
  // handler, and the second frame shows that they do not run again.
  Frame();
  EXPECT_THAT(Take(), ElementsAre("Back:create", "Front:create", "Back:frame", "Front:frame"));
  Frame();
  EXPECT_THAT(Take(), ElementsAre("Back:frame", "Front:frame"));
}

TEST_F(WorldTest, ObjectCreatedDuringAFrameLoadsAtOnceAndIsCreatedBeforeTheNextFramesHandlers) {
  Load();
  Frame();
  Take();
  // Back's handler makes Thing in the middle of the next frame. The frame after that records no
  // second "Thing:load", so the flag acts once.
  ProbeOf("Back")->createOnFrame = true;
  Frame();
  // Loaded inside Back's handler; no creation or per-frame handler in the frame it was made.
  EXPECT_THAT(Take(), ElementsAre("Back:frame", "Thing:load", "Front:frame"));
  Frame();
  EXPECT_THAT(Take(), ElementsAre("Thing:create", "Back:frame", "Front:frame", "Thing:frame"));
}

TEST_F(WorldTest, ClickReachesTheNearestColliderBeforeAnyPerFrameHandler) {
  Load();
  Frame();
  Take();
  // Back also lies under this point, as the ray cast test shows, yet only Front is clicked.
  // mouseDown marks the frame of the press, while mouseHeld stays true for as long as the button
  // is down.
  engine::InputState in;
  in.mouseDown = in.mouseHeld = true;
  in.mouseX = 100;  // Front's centre: (100, 100) world = (100, 500) on the 1024 x 600 screen
  in.mouseY = 500;
  Frame(in);
  EXPECT_THAT(Take(), ElementsAre("Front:click", "Back:frame", "Front:frame"));
  in.mouseDown = false;  // held, not going down: no click
  Frame(in);
  EXPECT_THAT(Take(), ElementsAre("Back:frame", "Front:frame"));
}

TEST_F(WorldTest, DestructionTakesEffectAtTheEndOfTheFrameWithTheChildren) {
  Load();
  Frame();
  Take();
  ProbeOf("Front")->destroyOnFrame = true;
  // The child must be present beforehand, or its absence after the frame would prove nothing about
  // destruction.
  ASSERT_NE(world.FindObject("FrontChild"), nullptr);
  Frame();
  // Front still finishes the frame in which it is doomed; it and its child can no longer be found
  // once Frame returns.
  EXPECT_THAT(Take(), ElementsAre("Back:frame", "Front:frame"));
  EXPECT_EQ(world.FindObject("Front"), nullptr);
  EXPECT_EQ(world.FindObject("FrontChild"), nullptr);
  Frame();
  EXPECT_THAT(Take(), ElementsAre("Back:frame"));
}

TEST_F(WorldTest, DestroyedBeforeItsCreationHandlerNeverRunsIt) {
  Load();
  // Front's load entry is already in the journal at this point, so it appears below, but neither
  // its creation nor its frame handler follows.
  world.Destroy(world.FindObject("Front"));
  Frame();
  EXPECT_THAT(Take(), ElementsAre("Back:load", "Front:load", "Back:create", "Back:frame"));
}

TEST_F(WorldTest, RayCastHitsTheNearestColliderWithinTheDistanceWhetherShownOrNot) {
  Load();
  // The ray starts at z -100 and runs towards positive z, so Front at z 0 is 100 away and Back at
  // z 10 is 110 away. The distance limit is inclusive: 100 reaches Front and 99.5 does not.
  engine::Ray ray{{100, 100, -100}, {0, 0, 1}};
  EXPECT_EQ(world.Raycast(ray, 1000)->name(), "Front");  // z 0 is nearer than Back at z 10
  world.FindObject("Front")->SetRendererEnabled(false);
  EXPECT_EQ(world.Raycast(ray, 1000)->name(), "Front");
  EXPECT_EQ(world.Raycast(ray, 99.5f), nullptr);  // Front is 100 away
  EXPECT_EQ(world.Raycast(ray, 100)->name(), "Front");
  // At x 400 the ray passes beside Front's collider but still meets Back's.
  engine::Ray aside{{400, 100, -100}, {0, 0, 1}};
  EXPECT_EQ(world.Raycast(aside, 1000)->name(), "Back");
  engine::Ray outside{{2000, 100, -100}, {0, 0, 1}};
  EXPECT_EQ(world.Raycast(outside, 1000), nullptr);
  // No frame runs after this call, so ray casts skip a doomed object at once although its removal
  // waits for the end of the frame.
  world.Destroy(world.FindObject("Front"));
  EXPECT_EQ(world.Raycast(ray, 1000)->name(), "Back");  // a doomed object takes no more hits
}

TEST_F(WorldTest, CameraMapsTheLetterboxedWindowToDesignSpaceAndBack) {
  Load();
  engine::Viewport v;
  v.screenWidth = 600;
  v.screenHeight = 1000;
  v.x = 0;
  // The scale is 600 / 1024, so the 600 design units of height become 351.6, rounded to 352, and
  // the bar above is (1000 - 352) / 2 = 324.
  v.y = 324;  // 600 x 352 band in the middle of a tall window
  v.width = 600;
  v.height = 352;
  world.SetViewport(v);
  engine::Camera* cam = world.mainCamera();
  ASSERT_NE(cam, nullptr);
  // This is the middle of the band: 300 of 600 pixels across gives 512 design units, and 176 of
  // 352 down gives 300.
  engine::Ray r = cam->ScreenPointToRay(300, 324 + 176);
  EXPECT_FLOAT_EQ(r.origin.x, 512);
  EXPECT_FLOAT_EQ(r.origin.y, 300);
  float sx, sy;
  // Design y grows upwards while screen y grows downwards, so the top left design corner (0, 600)
  // lands at the band's first row, 324, and not at the window's.
  cam->WorldToScreenPoint({0, 600, 0}, &sx, &sy);
  EXPECT_FLOAT_EQ(sx, 0);
  EXPECT_FLOAT_EQ(sy, 324);
}

TEST_F(WorldTest, TemplateByPathAndAClearErrorForAnUnknownOne) {
  Load();
  engine::GameObject* thing = world.CreateFromTemplate("Prefabs/Thing");
  ASSERT_NE(thing, nullptr);
  EXPECT_EQ(thing->name(), "Thing");
  ASSERT_EQ(thing->children().size(), 1u);
  EXPECT_EQ(thing->children()[0]->name(), "ThingPart");
  EXPECT_NE(world.CreateFromTemplate("Prefabs/Thing"), thing);  // each creation is a new object
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(world.CreateFromTemplate("Prefabs/Nothing"), nullptr);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("Prefabs/Nothing.json: file not found"));
}

TEST_F(WorldTest, AnIndexOutsideThePicturesKeepsThePictureAndWarnsOnce) {
  Load();
  engine::GameObject* back = world.FindObject("Back");
  // Index 1 is accepted and 2 is refused, so Back has exactly two pictures. After both refused
  // calls the index is still 1, and only the first of them has written a warning.
  back->SetMainTexture(1);
  ::testing::internal::CaptureStderr();
  back->SetMainTexture(2);
  back->SetMainTexture(-1);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(back->mainTexture(), 1);
  EXPECT_THAT(err, ::testing::HasSubstr("object 'Back' has no picture 2"));
  EXPECT_EQ(err.find("picture -1"), std::string::npos);
}

TEST_F(WorldTest, ObjectsKeptAcrossASceneChangeSurviveIt) {
  Load();
  world.FindObject("Front")->KeepAcrossSceneChanges();
  std::vector<std::string> errors;
  ASSERT_TRUE(world.ChangeScene("main.json", &errors));
  int fronts = 0, backs = 0;
  // Names need not be unique: the kept Front stands beside the one loaded anew, whereas the old
  // Back is gone, leaving one. Each comparison adds 1 when it is true.
  for (auto* o : world.objects()) {
    fronts += o->name() == "Front";
    backs += o->name() == "Back";
  }
  EXPECT_EQ(fronts, 2);  // the kept one and the new scene's
  EXPECT_EQ(backs, 1);
  EXPECT_NE(world.FindObject("FrontChild"), nullptr);
}

TEST_F(WorldTest, SoundsAreRecordedWithTheirObjectAndSlot) {
  Load();
  auto& audio = world.FindObject("Front")->audio();
  // Front has no slot of this name, so playing after this call records nothing. The sound played
  // after one Frame is recorded with frame number 1.
  audio.SetClip("Nope");
  audio.Play();
  EXPECT_TRUE(world.sounds().empty());
  audio.SetClip("Beep");
  EXPECT_EQ(audio.clip(), "Beep");
  Frame();
  audio.Play();
  ASSERT_EQ(world.sounds().size(), 1u);
  EXPECT_EQ(world.sounds()[0].object, "Front");
  EXPECT_EQ(world.sounds()[0].clip, "Beep");
  EXPECT_EQ(world.sounds()[0].frame, 1);
}

TEST(RandomTest, RangeIsInclusiveUniformAndRepeatableFromItsSeed) {
  // Two generators with the same seed are drawn in step, so a difference at any draw ends the
  // test.
  engine::Random a(42), b(42);
  std::vector<int> counts(6, 0);
  for (int i = 0; i < 60000; ++i) {
    int v = a.Range(0, 5);
    ASSERT_EQ(v, b.Range(0, 5));
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 5);
    ++counts[v];
  }
  double chi = 0;
  // 60000 draws over 6 values give an expected count of 10000 each; the sum of squared deviations
  // divided by that count is the chi-square statistic.
  for (int c : counts) chi += (c - 10000.0) * (c - 10000.0) / 10000.0;
  EXPECT_LT(chi, 30.0);  // 5 degrees of freedom: p < 1e-5 of exceeding by chance
  EXPECT_EQ(a.Range(7, 7), 7);
  engine::Random c(1);
  for (int i = 0; i < 1000; ++i) {
    // This range holds 2^32 values, one more than an unsigned 32-bit integer can represent, so a
    // width computed in 32 bits would wrap to 0.
    int v = c.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    (void)v;  // the full 32-bit span must not overflow
  }
}

}  // namespace
