// The interstitial controller's life: one instance; each request brings a new interstitial.
#include "ads/adinterstitial.h"

#include "ads/adcommon.h"
#include "ads/scallcs.h"
#include "ads/single_instance.h"

// Serves the mailbox's interstitial requests: 1 replaces the held advert and starts loading, 2
// shows it. OnLoad settles which controller holds ins, and OnFrame acts only for that one. Nothing
// is requested at creation, so a 2 has no effect until a 1 has been served.
AdInterstitial::~AdInterstitial() {
  if (interstitialAd) interstitialAd->Destroy();
  if (ins == this) ins = nullptr;
}

void AdInterstitial::Configure(const engine::ScriptFields& fields) { unitId = fields.String("unitId", ""); }

void AdInterstitial::OnLoad() { KeepFirstInstance(this, ins); }

void AdInterstitial::OnFrame() {
  if (ins != this) return;  // a second controller only waits for its end of frame
  if (SCallCS::CallAdInterstitial == 1) {
    SCallCS::CallAdInterstitial = 0;
    RequestInterstitial();
  }
  if (SCallCS::CallAdInterstitial == 2) {
    SCallCS::CallAdInterstitial = 0;
    ShowInterstitial();
  }
}

void AdInterstitial::RequestInterstitial() {
  // The mailbox is already cleared by now, so a request stopped here is lost, and an advert
  // already held stays.
  if (unitId.empty() || !world().ads()) return;
  if (interstitialAd) {
    interstitialAd->Destroy();
    interstitialAd.reset();
  }
  interstitialAd = world().ads()->CreateInterstitial(unitId);
  interstitialAd->LoadAd(AdRequestForThisDevice(world()));
}

void AdInterstitial::ShowInterstitial() {
  if (interstitialAd && interstitialAd->IsLoaded()) interstitialAd->Show();
}
