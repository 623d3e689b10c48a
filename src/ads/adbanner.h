// The banner advert's controller: one lives for the whole run, across scene changes. It creates
// and loads the banner when it is created and then shows and hides it as the game posts requests
// into the advert mailbox (SCallCS.CallAdBanner). The banner's unit id, size and anchor are scene
// data; an empty unit id leaves the game without a banner.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/ads/ad_service.h"
#include "platform/engine.h"

enum class BannerSize : int32_t {
  BANNER = 0,            // 320 x 50
  MEDIUM_RECTANGLE = 1,  // 300 x 250
  FULL_BANNER = 2,       // 468 x 60
  LEADERBOARD = 3,       // 728 x 90
  SMART_BANNER = 4,      // screen-wide, height chosen by the SDK
};

class AdBanner : public engine::Behaviour {
 public:
  inline static AdBanner* ins = nullptr;  // the one banner controller that lives

  std::string unitId;
  BannerSize size = BannerSize::BANNER;
  ads::AdPosition position = ads::AdPosition::Top;
  std::unique_ptr<ads::BannerView> bannerView;  // empty until the banner is requested
  std::map<BannerSize, ads::AdSize> adSize;

  AdBanner();
  ~AdBanner() override;

  void Configure(const engine::ScriptFields& fields) override;
  void OnLoad() override;
  void OnCreate() override;
  void OnFrame() override;

  void ShowBanner();
  void HideBanner();

  // Handlers for the banner's events; nothing happens while there is no banner.
  void RegisterBannerLoaded(ads::AdEventHandler h) { Attach(&ads::BannerView::OnAdLoaded, std::move(h)); }
  void RegisterBannerFailedToLoad(ads::AdFailedToLoadHandler h) { Attach(&ads::BannerView::OnAdFailedToLoad, std::move(h)); }
  void RegisterBannerOpened(ads::AdEventHandler h) { Attach(&ads::BannerView::OnAdOpening, std::move(h)); }
  void RegisterBannerClosing(ads::AdEventHandler h) { Attach(&ads::BannerView::OnAdClosing, std::move(h)); }
  void RegisterBannerClosed(ads::AdEventHandler h) { Attach(&ads::BannerView::OnAdClosed, std::move(h)); }
  void RegisterBannerLeftApplication(ads::AdEventHandler h) { Attach(&ads::BannerView::OnAdLeavingApplication, std::move(h)); }
  void CancelBannerLoaded(const ads::AdEventHandler& h) { Detach(&ads::BannerView::OnAdLoaded, h); }
  void CancelBannerFailedToLoad(const ads::AdFailedToLoadHandler& h) { Detach(&ads::BannerView::OnAdFailedToLoad, h); }
  void CancelBannerOpened(const ads::AdEventHandler& h) { Detach(&ads::BannerView::OnAdOpening, h); }
  void CancelBannerClosing(const ads::AdEventHandler& h) { Detach(&ads::BannerView::OnAdClosing, h); }
  void CancelBannerClosed(const ads::AdEventHandler& h) { Detach(&ads::BannerView::OnAdClosed, h); }
  void CancelBannerLeftApplication(const ads::AdEventHandler& h) { Detach(&ads::BannerView::OnAdLeavingApplication, h); }

  static void ResetStatics() { ins = nullptr; }

 private:
  void RequestBanner();

  template <class Handler>
  void Attach(ads::AdEvent<Handler> ads::BannerView::*event, Handler h) {
    if (bannerView) ((*bannerView).*event).Add(std::move(h));
  }
  template <class Handler>
  void Detach(ads::AdEvent<Handler> ads::BannerView::*event, const Handler& h) {
    if (bannerView) ((*bannerView).*event).Remove(h);
  }
};
