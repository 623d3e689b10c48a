// The window's pictures: the letterbox at any window shape, the painting order, and textures
// decoded once, shared, and freed when nothing shows them any more.
#include <gtest/gtest.h>

#include "game/scripts.h"
#include "platform/sdl/pictures.h"
#include "platform/store.h"

namespace engine::sdl {
namespace {

// The expected Viewport is filled by position: screen width and height, then the x, y, width and
// height of the cabinet inside it.
struct LetterboxCase {
  int width, height;
  Viewport expected;
};

TEST(Letterbox, FitsTheCabinetCentredAtAnyShape) {
  // The smaller of width / 1024 and height / 600 sets the scale. For 1200 x 400 that is 400 / 600,
  // giving a width of 682.7, rounded to 683, and a left bar of (1200 - 683) / 2 = 258.5, cut to
  // 258. At 1 x 1 the height of 0.6 rounds up to 1, so the picture does not vanish.
  const LetterboxCase cases[] = {
      {1024, 600, {1024, 600, 0, 0, 1024, 600}},
      {2048, 1200, {2048, 1200, 0, 0, 2048, 1200}},  // high-DPI drawable: twice the pixels
      {600, 1000, {600, 1000, 0, 324, 600, 352}},    // tall phone: bars above and below
      {1200, 400, {1200, 400, 258, 0, 683, 400}},    // wide: bars left and right
      {1, 1, {1, 1, 0, 0, 1, 1}},
  };
  for (const auto& c : cases) {
    const Viewport v = Letterbox(c.width, c.height);
    // All shapes share one test body, so the trace adds the size to any failure message.
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_FLOAT_EQ(v.screenWidth, c.expected.screenWidth);
    EXPECT_FLOAT_EQ(v.screenHeight, c.expected.screenHeight);
    EXPECT_FLOAT_EQ(v.x, c.expected.x);
    EXPECT_FLOAT_EQ(v.y, c.expected.y);
    EXPECT_FLOAT_EQ(v.width, c.expected.width);
    EXPECT_FLOAT_EQ(v.height, c.expected.height);
  }
}

class WindowScene : public ::testing::Test {
 protected:
  // Members are initialised in the order of their declaration. world_ receives the library and a
  // pointer to store_, so it has to stay declared after both, and it is then also destroyed first.
  WindowScene()
      : library_(std::make_shared<SceneLibrary>(PA_TEST_DATA "/window_scene", game::ScriptClasses())),
        world_(library_, Services{&store_}, 1) {
    std::vector<std::string> errors;
    // An ASSERT cannot be used in a constructor because it returns from the function. The message
    // checks for an empty list before taking its first entry.
    EXPECT_TRUE(world_.LoadScene("main.json", &errors)) << (errors.empty() ? "" : errors.front());
  }
  std::vector<std::string> Names(const std::vector<const GameObject*>& objects) {
    std::vector<std::string> names;
    for (const GameObject* o : objects) names.push_back(o->name());
    return names;
  }
  MemoryStore store_;
  std::shared_ptr<SceneLibrary> library_;
  World world_;
};

TEST_F(WindowScene, PaintsFarFirstAndTheLaterOfEqualDepthsOnTop) {
  // Camera has no picture, Hidden is off; z 10, 5, 5, 3, 3, 1.
  EXPECT_EQ(Names(DrawOrder(world_)),
            (std::vector<std::string>{"Table", "Far", "Mirror", "Earlier", "Later", "Near"}));
}

TEST_F(WindowScene, LeavesOutObjectsThatShowNothing) {
  // Three objects leave the list by different routes: no material, a disabled renderer, and
  // destruction, which counts here without a frame having run. Hidden joins it once its renderer
  // is enabled.
  world_.FindObject("Far")->DestroyMaterial();
  world_.FindObject("Table")->SetRendererEnabled(false);
  world_.FindObject("Hidden")->SetRendererEnabled(true);
  world_.Destroy(world_.FindObject("Later"));
  EXPECT_EQ(Names(DrawOrder(world_)), (std::vector<std::string>{"Mirror", "Earlier", "Near", "Hidden"}));
}

class PictureCache : public WindowScene {
 protected:
  // The software renderer draws into a surface in memory, so no window is needed. surface_ is
  // declared before renderer_ and therefore exists when the renderer is made from it.
  PictureCache()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {}
  // The renderer goes first because it draws into the surface. Each test's Pictures is a local
  // variable, so it is destroyed before this runs, while the renderer still exists.
  ~PictureCache() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  int Id(const char* path) { return library_->catalog().TextureId(path); }
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

TEST_F(PictureCache, DecodesEachPictureOnceAndSharesIt) {
  Pictures pictures(renderer_, library_->catalog());
  const int red = Id("textures/red.png"), blue = Id("textures/blue.png");
  SDL_Texture* first = pictures.Get(red);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(pictures.Get(red), first);  // Far, Hidden and Earlier all show this one texture
  EXPECT_NE(pictures.Get(blue), first);
  // Three calls to Get have loaded two textures, since the repeated request for red was answered
  // from the cache.
  EXPECT_EQ(pictures.loadedCount(), 2);
}

TEST_F(PictureCache, FreesWhatNothingUsesAndDecodesItAgainWhenShown) {
  Pictures pictures(renderer_, library_->catalog());
  const int red = Id("textures/red.png"), blue = Id("textures/blue.png");
  pictures.Get(red);
  pictures.Get(blue);
  // The list is indexed by texture id and covers the whole catalog. Only blue is marked, so red is
  // freed and the count falls from 2 to 1; asking for red again brings it back to 2.
  std::vector<bool> inUse(library_->catalog().textureCount(), false);
  inUse[blue] = true;
  pictures.ReleaseUnused(inUse);
  EXPECT_EQ(pictures.loadedCount(), 1);
  EXPECT_NE(pictures.Get(red), nullptr);
  EXPECT_EQ(pictures.loadedCount(), 2);
  pictures.ReleaseUnused({});  // ids beyond the list are in use by nobody
  EXPECT_EQ(pictures.loadedCount(), 0);
}

TEST_F(PictureCache, APictureThatCannotBeDecodedDrawsNothing) {
  Pictures pictures(renderer_, library_->catalog());
  const int broken = Id("main.json");  // not a picture
  EXPECT_EQ(pictures.Get(broken), nullptr);
  // Asking again after a failure gives null once more, and an id of -1 is answered the same way.
  // Failed pictures do not add to the loaded count.
  EXPECT_EQ(pictures.Get(broken), nullptr);
  EXPECT_EQ(pictures.Get(-1), nullptr);
  EXPECT_EQ(pictures.loadedCount(), 0);
}

}  // namespace
}  // namespace engine::sdl
