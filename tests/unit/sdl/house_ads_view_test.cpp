// The house adverts in the window: where the banner and the close control land in the drawable,
// and a press on the close control (and only there) closing the interstitial.
#include <gtest/gtest.h>

#include "platform/sdl/house_ads_view.h"
#include "platform/sdl/pictures.h"

namespace engine::sdl {
namespace {

// A tall window: the cabinet is letterboxed with bars above and below.
TEST(HouseAdsViewTest, ABannerSitsAtItsAnchorInsideTheLetterbox) {
  const Viewport v = Letterbox(1024, 1200);  // 1024 x 600 cabinet, 300 px bars
  const SDL_FRect top = DesignToPixels(v, ads::BannerRect(ads::AdSize::Banner(), ads::AdPosition::Top));
  EXPECT_FLOAT_EQ(top.x, 352);
  EXPECT_FLOAT_EQ(top.y, 300);
  EXPECT_FLOAT_EQ(top.w, 320);
  EXPECT_FLOAT_EQ(top.h, 50);
  const SDL_FRect corner =
      DesignToPixels(v, ads::BannerRect(ads::AdSize::Banner(), ads::AdPosition::BottomRight));
  EXPECT_FLOAT_EQ(corner.x + corner.w, 1024);
  EXPECT_FLOAT_EQ(corner.y + corner.h, 900);
}

TEST(HouseAdsViewTest, OnlyAPressOnTheCloseControlClosesTheInterstitial) {
  ads::HouseAds house({ads::HouseAdsOptions::Loads::Complete, 0, 30});
  auto interstitial = house.CreateInterstitial("i");
  interstitial->LoadAd({});
  house.Advance(0.01);
  interstitial->Show();
  const Viewport v = Letterbox(2048, 1200);  // 2x pixels, no bars
  HouseAdsView view(nullptr, "");
  const SDL_FRect close = DesignToPixels(v, CloseControlRect());
  EXPECT_GT(close.x, 2048 - 2 * 72);
  EXPECT_LT(close.y, 2 * 24);

  InputState elsewhere;
  elsewhere.mouseDown = elsewhere.mouseHeld = true;
  elsewhere.mouseX = 1024;
  elsewhere.mouseY = 600;
  view.Press(house, v, elsewhere);
  EXPECT_TRUE(house.PausesGame());

  InputState onClose = elsewhere;
  onClose.mouseX = close.x + close.w / 2;
  onClose.mouseY = close.y + close.h / 2;
  onClose.mouseDown = false;  // held from before: not a press
  view.Press(house, v, onClose);
  EXPECT_TRUE(house.PausesGame());
  onClose.mouseDown = true;
  view.Press(house, v, onClose);
  EXPECT_FALSE(house.PausesGame());
}

}  // namespace
}  // namespace engine::sdl
