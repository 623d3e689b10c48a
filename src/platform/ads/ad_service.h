// The advertising SDK as the game's advert controllers use it: a banner view for a unit id, size
// and anchor that loads, shows, hides and reports six events; an interstitial for a unit id that
// loads, says whether it has loaded, shows and is destroyed; and ad requests that may carry test
// device ids. The real mobile SDK sits behind this on a phone; on the desktop and in headless runs
// our own house-ads backend (house_ads.h) serves it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class StateTable;
}

namespace ads {

// Where the SDK anchors a banner.
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5 };

// A banner size in density-independent units; a smart banner spans the screen's width and the
// SDK chooses its height.
struct AdSize {
  int width = 0;
  int height = 0;
  bool smart = false;

  static constexpr AdSize Banner() { return {320, 50, false}; }
  static constexpr AdSize MediumRectangle() { return {300, 250, false}; }
  static constexpr AdSize FullBanner() { return {468, 60, false}; }
  static constexpr AdSize Leaderboard() { return {728, 90, false}; }
  static constexpr AdSize SmartBanner() { return {0, 0, true}; }
  friend bool operator==(const AdSize&, const AdSize&) = default;
};

// One ad request. Test device ids make the SDK serve test adverts to those devices.
class AdRequest {
 public:
  const std::vector<std::string>& testDevices() const { return testDevices_; }

 private:
  friend class AdRequestBuilder;
  std::vector<std::string> testDevices_;
};

class AdRequestBuilder {
 public:
  AdRequestBuilder& AddTestDevice(std::string deviceId) {
    request_.testDevices_.push_back(std::move(deviceId));
    return *this;
  }
  AdRequest Build() const { return request_; }

 private:
  AdRequest request_;
};

// What the SDK says when a load fails.
struct AdFailedToLoadEventArgs {
  std::string message;
};

// A handler attached to an advert event. It is detached by the same pointer it was attached with.
using AdEventHandler = std::shared_ptr<const std::function<void()>>;
using AdFailedToLoadHandler = std::shared_ptr<const std::function<void(const AdFailedToLoadEventArgs&)>>;

// A list of attached handlers, raised in the order they were attached.
template <class Handler>
class AdEvent {
 public:
  void Add(Handler h) {
    if (h) handlers_.push_back(std::move(h));
  }
  void Remove(const Handler& h) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
      if (*it == h) {
        handlers_.erase(it);
        return;
      }
  }
  template <class... Args>
  void Raise(const Args&... args) const {
    auto copy = handlers_;  // a handler may detach itself
    for (const auto& h : copy) (*h)(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

// A banner advert placed at an anchor of the screen.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;  // removes the banner from the screen for good

  AdEvent<AdEventHandler> OnAdLoaded;
  AdEvent<AdFailedToLoadHandler> OnAdFailedToLoad;
  AdEvent<AdEventHandler> OnAdOpening;           // the player tapped the banner
  AdEvent<AdEventHandler> OnAdClosing;           // the advert's own page is about to close
  AdEvent<AdEventHandler> OnAdClosed;            // and has closed
  AdEvent<AdEventHandler> OnAdLeavingApplication;  // the tap leaves the game for another app
};

// A full-screen advert, shown once it has loaded.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

// The SDK itself, and what the platform's frame loop asks of it.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual std::unique_ptr<BannerView> CreateBannerView(std::string unitId, AdSize size, AdPosition position) = 0;
  virtual std::unique_ptr<InterstitialAd> CreateInterstitial(std::string unitId) = 0;

  // The platform's clock moved on by this many seconds: loads finish, countdowns run, events fire.
  virtual void Advance(double seconds) = 0;
  // An interstitial covers the screen: the game's frames and sounds wait until it closes.
  virtual bool PausesGame() const = 0;
  // The adverts' states for snapshots: banner none/loading/loaded/shown/hidden, interstitial
  // none/loading/loaded/showing.
  virtual nlohmann::json Describe() const = 0;
  // The same as numbers, with counts of what the game asked for, so that scripted runs can wait
  // for and check them ("Ads.banner", ...); nothing by default.
  virtual void DescribeState(engine::StateTable&) {}
};

// Reads the Android secure settings (the "android_id" the debug test device id is made from).
class AndroidSettings {
 public:
  virtual ~AndroidSettings() = default;
  // The setting's string value; none when the device has no such setting.
  virtual std::optional<std::string> GetSecureString(std::string_view name) = 0;
};

}  // namespace ads
