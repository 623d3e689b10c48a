// The banner controller's life: one instance, one banner, shown and hidden on request.
#include "ads/adbanner.h"

#include "ads/adcommon.h"
#include "ads/scallcs.h"
#include "ads/single_instance.h"

// Carries posted requests from the mailbox to one banner view. OnLoad settles which controller
// holds ins, OnCreate makes the first request, and OnFrame then takes a posted value and clears it
// before acting. Showing or hiding does nothing until a request has made a view.
AdBanner::AdBanner()
    : adSize{{BannerSize::BANNER, ads::AdSize::Banner()},
             {BannerSize::MEDIUM_RECTANGLE, ads::AdSize::MediumRectangle()},
             {BannerSize::FULL_BANNER, ads::AdSize::FullBanner()},
             {BannerSize::LEADERBOARD, ads::AdSize::Leaderboard()},
             {BannerSize::SMART_BANNER, ads::AdSize::SmartBanner()}} {}

AdBanner::~AdBanner() {
  if (bannerView) bannerView->Destroy();
  // A duplicate controller is destroyed too, so only the registered one may clear the pointer;
  // otherwise the living controller would stop answering requests.
  if (ins == this) ins = nullptr;
}

void AdBanner::Configure(const engine::ScriptFields& fields) {
  unitId = fields.String("unitId", "");
  // The cast accepts any integer from the scene: a size of 7 passes here and is stopped in
  // RequestBanner, where adSize has no entry for it.
  size = static_cast<BannerSize>(fields.Int("size", 0));
  position = static_cast<ads::AdPosition>(fields.Int("position", 0));
}

void AdBanner::OnLoad() { KeepFirstInstance(this, ins); }

void AdBanner::OnCreate() { RequestBanner(); }

void AdBanner::OnFrame() {
  if (ins != this) return;  // a second controller only waits for its end of frame
  if (SCallCS::CallAdBanner == 1) {
    SCallCS::CallAdBanner = 0;
    RequestBanner();
  }
  if (SCallCS::CallAdBanner == 2) {
    SCallCS::CallAdBanner = 0;
    ShowBanner();
  }
  if (SCallCS::CallAdBanner == 3) {
    SCallCS::CallAdBanner = 0;
    HideBanner();
  }
}

void AdBanner::RequestBanner() {
  if (unitId.empty() || !world().ads()) return;
  // A size or anchor outside the tables asks for nothing.
  auto sdkSize = adSize.find(size);
  const int anchor = static_cast<int>(position);
  if (sdkSize == adSize.end() || anchor < 0 || anchor > 5) return;
  if (bannerView) bannerView->Destroy();
  // Handlers added through the Register methods sat on the old view, so they must be registered
  // again on this one.
  bannerView = world().ads()->CreateBannerView(unitId, sdkSize->second, position);
  bannerView->LoadAd(AdRequestForThisDevice(world()));
}

void AdBanner::ShowBanner() {
  if (bannerView) bannerView->Show();
}

void AdBanner::HideBanner() {
  if (bannerView) bannerView->Hide();
}
