// Our own advertising backend for the desktop window and headless runs. It serves the SDK
// interface with house adverts: a load completes after a short delay (or fails, or never
// completes, as configured); a shown banner sits at its anchor in its size; a shown interstitial
// covers the screen with a countdown and a close control, and the game waits behind it as it would
// behind a real interstitial on a phone. The window draws what this reports; headless runs only
// advance it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_service.h"

namespace engine {
struct LaunchOptions;
}

namespace ads {

struct HouseAdsOptions {
  enum class Loads { Complete, Fail, Never };
  Loads loads = Loads::Complete;
  double loadDelay = 1.0;  // seconds from a load request to its completion (or failure)
  double countdown = 5.0;  // seconds an interstitial stays up; 0 closes it at once
};

// A rectangle of the 1024 x 600 design space: centre and size in units, y up.
struct AdRect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const AdRect&, const AdRect&) = default;
};

// Where a banner of this size sits at this anchor; a smart banner spans the width, 50 units high.
AdRect BannerRect(AdSize size, AdPosition position);

class HouseAds : public AdService {
 public:
  explicit HouseAds(HouseAdsOptions options);
  // Every banner and interstitial made by this service must be gone before it.
  ~HouseAds() override;

  std::unique_ptr<BannerView> CreateBannerView(std::string unitId, AdSize size, AdPosition position) override;
  std::unique_ptr<InterstitialAd> CreateInterstitial(std::string unitId) override;
  void Advance(double seconds) override;
  bool PausesGame() const override;
  nlohmann::json Describe() const override;
  // "Ads.banner" 0 none, 1 loading, 2 loaded, 3 shown, 4 hidden; "Ads.interstitial" 0 none,
  // 1 loading, 2 loaded, 3 showing; and the counts "Ads.bannerLoads", "Ads.bannerShows",
  // "Ads.bannerHides", "Ads.interstitialLoads" and "Ads.interstitialShows" (shown for real).
  void DescribeState(engine::StateTable& table) override;

  // Loads requested from now on complete, fail or never finish.
  void SetLoads(HouseAdsOptions::Loads loads) { options_.loads = loads; }

  // For the window: the banners on screen, and the interstitial's remaining seconds while it is up.
  struct VisibleBanner {
    AdSize size;
    AdRect rect;
  };
  std::vector<VisibleBanner> VisibleBanners() const;
  std::optional<double> InterstitialSecondsLeft() const;
  // The player pressed the interstitial's close control.
  void CloseInterstitial();

 private:
  class HouseBanner;
  class HouseInterstitial;
  struct Counts {
    int banner = 0, interstitial = 0;  // the states as numbers, refreshed when described
    int bannerLoads = 0, bannerShows = 0, bannerHides = 0, interstitialLoads = 0, interstitialShows = 0;
  };
  HouseAdsOptions options_;
  Counts counts_;
  std::vector<HouseBanner*> banners_;  // live, in creation order
  std::vector<HouseInterstitial*> interstitials_;
};

// The backend a launch asks for: --ads house (countdown from --ad-countdown) or --ads off, whose
// loads never complete.
std::unique_ptr<HouseAds> MakeAdService(const engine::LaunchOptions& options);

}  // namespace ads
