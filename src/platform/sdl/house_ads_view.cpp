// Painting the house adverts and pressing the interstitial's close control.
#include "platform/sdl/house_ads_view.h"

#include <SDL_image.h>

#include <cmath>
#include <iostream>

namespace engine::sdl {

namespace {

// Paints the adverts over a finished world frame and turns a press on the close control into the
// call that closes the interstitial. Adverts are laid out in design units, and DesignToPixels
// carries each rectangle into the letterbox, for painting and hit testing alike. Picture loads
// files on first use and keeps the textures until the view goes, which must happen before the
// renderer is destroyed.
const char* BannerPicture(ads::AdSize size) {
  if (size.smart) return "banner_smart.png";
  if (size == ads::AdSize::MediumRectangle()) return "banner_300x250.png";
  if (size == ads::AdSize::FullBanner()) return "banner_468x60.png";
  if (size == ads::AdSize::Leaderboard()) return "banner_728x90.png";
  return "banner_320x50.png";
}

constexpr float kCloseSize = 48, kCloseInset = 12;

// The segments of a seven-segment digit (a b c d e f g) lit for 0..9.
constexpr unsigned char kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

}  // namespace

// An AdRect is placed by its centre with y upwards, an SDL rectangle by its top left corner with y
// downwards. At scale 2 with no bars, the close control centred at (988, 564) lands at x = (988 -
// 24) * 2 = 1928, y = (600 - 564 - 24) * 2 = 24.
SDL_FRect DesignToPixels(const Viewport& v, const ads::AdRect& r) {
  const float sx = v.width / kDesignWidth, sy = v.height / kDesignHeight;
  return {v.x + (r.x - r.width / 2) * sx, v.y + (kDesignHeight - r.y - r.height / 2) * sy, r.width * sx,
          r.height * sy};
}

ads::AdRect CloseControlRect() {
  return {kDesignWidth - kCloseInset - kCloseSize / 2, kDesignHeight - kCloseInset - kCloseSize / 2, kCloseSize,
          kCloseSize};
}

HouseAdsView::~HouseAdsView() {
  for (auto& [file, texture] : pictures_)
    if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* HouseAdsView::Picture(const std::string& file) {
  auto it = pictures_.find(file);
  if (it != pictures_.end()) return it->second;
  const std::string path = root_ + "/textures/ads/" + file;
  SDL_Texture* t = IMG_LoadTexture(renderer_, path.c_str());
  if (!t) std::cerr << "poker-arcade: cannot read the advert picture '" << path << "' (" << IMG_GetError() << ")\n";
  return pictures_[file] = t;
}

void HouseAdsView::Draw(const ads::HouseAds& ads, const Viewport& v) {
  for (const auto& banner : ads.VisibleBanners()) {
    const SDL_FRect to = DesignToPixels(v, banner.rect);
    if (SDL_Texture* t = Picture(BannerPicture(banner.size))) SDL_RenderCopyF(renderer_, t, nullptr, &to);
  }
  const auto left = ads.InterstitialSecondsLeft();
  if (!left) return;
  // The whole window goes dark, bars included, and the advert fills the cabinet's place.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // SDL clears the whole target whatever the clip rectangle, so this also wipes the banners just
  // painted.
  SDL_RenderClear(renderer_);
  const SDL_FRect full = DesignToPixels(v, {kDesignWidth / 2, kDesignHeight / 2, kDesignWidth, kDesignHeight});
  if (SDL_Texture* t = Picture("interstitial.png")) SDL_RenderCopyF(renderer_, t, nullptr, &full);
  const SDL_FRect close = DesignToPixels(v, CloseControlRect());
  if (SDL_Texture* t = Picture("close.png")) SDL_RenderCopyF(renderer_, t, nullptr, &close);
  DrawCountdown(*left, v);
}

// The whole seconds still to go, in white seven-segment digits on a dark plate left of the close
// control.
void HouseAdsView::DrawCountdown(double secondsLeft, const Viewport& v) {
  const ads::AdRect c = CloseControlRect();
  // Rounded up, so 4.2 seconds show as 5 and a last fraction of a second still shows as 1.
  const int seconds = static_cast<int>(std::ceil(secondsLeft));
  const std::string digits = std::to_string(seconds);
  const float h = 32, w = 18, t = 4, gap = 6;  // digit height, width, stroke, spacing in units
  // The number ends at a fixed distance from the control and grows leftwards: one digit starts at
  // 988 - 24 - 12 - 24 = 928, two start at 904.
  float x = c.x - c.width / 2 - 12 - digits.size() * (w + gap);
  const float top = c.y + h / 2;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 160);
  // The last digit's trailing gap must not count in the centring, hence the - gap / 2: one digit
  // fills 928 to 946 and its plate 920 to 954, 8 units more on each side.
  const SDL_FRect plate = DesignToPixels(
      v, {x + digits.size() * (w + gap) / 2 - gap / 2, c.y, digits.size() * (w + gap) + 10, h + 12});
  SDL_RenderFillRectF(renderer_, &plate);
  SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
  for (char ch : digits) {
    const unsigned char lit = kSegments[ch - '0'];
    // Segment rectangles in units: left, top, width, height (y down from the digit's top).
    const float seg[7][4] = {{0, 0, w, t},         {w - t, 0, t, h / 2},     {w - t, h / 2, t, h / 2},
                             {0, h - t, w, t},     {0, h / 2, t, h / 2},     {0, 0, t, h / 2},
                             {0, h / 2 - t / 2, w, t}};
    for (int i = 0; i < 7; ++i) {
      // Bit i lights seg[i], so the rectangles must keep the a to g order of the table.
      if (!(lit & (1 << i))) continue;
      const SDL_FRect r = DesignToPixels(
          v, {x + seg[i][0] + seg[i][2] / 2, top - seg[i][1] - seg[i][3] / 2, seg[i][2], seg[i][3]});
      SDL_RenderFillRectF(renderer_, &r);
    }
    x += w + gap;
  }
}

// Tests the rectangle that Draw paints, in the same drawable pixels as the input, so the target
// matches the picture at any window size. Only a new press counts, not a button still held.
void HouseAdsView::Press(ads::HouseAds& ads, const Viewport& v, const InputState& input) {
  if (!input.mouseDown || !ads.InterstitialSecondsLeft()) return;
  const SDL_FRect close = DesignToPixels(v, CloseControlRect());
  const SDL_FPoint p{input.mouseX, input.mouseY};
  if (SDL_PointInFRect(&p, &close)) ads.CloseInterstitial();
}

}  // namespace engine::sdl
