// The house adverts in the game window: the shown banner painted at its anchor in its size, and
// the interstitial covering the window with its countdown and a close control that the player can
// press. The game underneath waits while the interstitial is up (the window's loop sees to that).
#pragma once

#include <map>
#include <string>

#include <SDL.h>

#include "platform/ads/house_ads.h"
#include "platform/engine.h"

namespace engine::sdl {

// Where a rectangle of the design space lands in the drawable, through the letterbox.
SDL_FRect DesignToPixels(const Viewport& v, const ads::AdRect& r);

// The interstitial's close control: 48 x 48 units in the top right corner of the design space.
ads::AdRect CloseControlRect();

class HouseAdsView {
 public:
  // sceneRoot: the scene folder, whose textures/ads/ hold the advert pictures.
  HouseAdsView(SDL_Renderer* renderer, std::string sceneRoot) : renderer_(renderer), root_(std::move(sceneRoot)) {}
  ~HouseAdsView();
  HouseAdsView(const HouseAdsView&) = delete;
  HouseAdsView& operator=(const HouseAdsView&) = delete;

  // Paints over the game: the banners on screen, then the interstitial while it is up.
  void Draw(const ads::HouseAds& ads, const Viewport& v);
  // The frame's input while the interstitial is up: a press on the close control closes it.
  void Press(ads::HouseAds& ads, const Viewport& v, const InputState& input);

 private:
  SDL_Texture* Picture(const std::string& file);  // decoded once; null (one warning) if unreadable
  void DrawCountdown(double secondsLeft, const Viewport& v);

  SDL_Renderer* renderer_;
  std::string root_;
  std::map<std::string, SDL_Texture*> pictures_;
};

}  // namespace engine::sdl
