// The interstitial advert's controller: one lives for the whole run, across scene changes. On
// request (SCallCS.CallAdInterstitial) it replaces its interstitial with a freshly loaded one, or
// shows the one it has if that has finished loading; a show request before then is dropped.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/ad_service.h"
#include "platform/engine.h"

class AdInterstitial : public engine::Behaviour {
 public:
  inline static AdInterstitial* ins = nullptr;  // the one interstitial controller that lives

  std::string unitId;
  std::unique_ptr<ads::InterstitialAd> interstitialAd;  // empty until the first request

  ~AdInterstitial() override;

  void Configure(const engine::ScriptFields& fields) override;
  void OnLoad() override;
  void OnFrame() override;

  void RequestInterstitial();
  void ShowInterstitial();

  static void ResetStatics() { ins = nullptr; }
};
