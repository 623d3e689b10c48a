// The pop-up screens' timing: what each screen does when it appears and on every frame until it
// closes. The buttons on the screens answer them through their switches; the screens post the
// banner and interstitial requests of their own moments.
#include "ads/scallcs.h"
#include "core/gmain.h"
#include "display/display_common.h"
#include "display/sexitgame.h"
#include "display/sexitnomoney.h"
#include "display/sloading.h"
#include "display/snomoney.h"
#include "display/standrexlogo.h"
#include "display/sthankyou.h"
#include "display/swelcome.h"

namespace {

// The dialogs close on their switch's request 2 and leave it at 0.
void CloseOnRequest(engine::Behaviour& screen, int& sw) {
  if (sw != 2) return;
  display::CloseScreen(screen);
  sw = 0;
}

}  // namespace

// --- Welcome ---

void SWelcome::OnCreate() {
  SW = 0;
  Count = 0;
  SCallCS::CallAdBanner = 3;
  gameObject().SetMainTexture(display::LanguagePicture());
}

void SWelcome::OnFrame() {
  const float dt = world().deltaTime();
  if (SW == 0 && display::TimerDone(Count, 5.0f, dt)) {
    Count = 0;
    SW = 1;
  }
  if (SW == 5) {
    gameObject().SetMainTexture(2);
    SW = 6;
  }
  if (SW == 6 && display::TimerDone(Count, 1.0f, dt)) {
    Count = 0;
    SW = 0;
    SCallCS::CallAdBanner = 2;
    SCallCS::CallAdInterstitial = 1;
    display::CloseScreen(*this);
  }
}

void SLoading::OnFrame() {
  if (SWelcome::SW == 0 && display::BlinkDue(Count, 0.15f, world().deltaTime())) {
    Flash = 1 - Flash;
    gameObject().SetRendererEnabled(Flash == 0);
  }
  if (SWelcome::SW == 1) {
    engine::Vec3 p = gameObject().position();
    gameObject().SetPosition({p.x, p.y, -3});
    SWelcome::SW = 2;
  }
}

// --- Out of credits, exit, exit with few credits ---

void SNoMoney::OnCreate() {
  SW = 1;
  GMain::ButtonNoMoneyYesCanP = 0;
}

void SNoMoney::OnFrame() { CloseOnRequest(*this, SW); }

void SExitGame::OnCreate() {
  SW = 1;
  GMain::ButtonYesCanP = 0;
  GMain::ButtonNoCanP = 0;
}

void SExitGame::OnFrame() {
  if (display::BlinkDue(Count, 0.3f, world().deltaTime())) FlashSW = 1 - FlashSW;
  CloseOnRequest(*this, SW);
}

void SExitNoMoney::OnCreate() {
  SW = 1;
  GMain::ButtonExitNoMoneyYesCanP = 0;
  GMain::ButtonExitNoMoneyNoCanP = 0;
}

void SExitNoMoney::OnFrame() { CloseOnRequest(*this, SW); }

// --- Thank-you and logo ---

void SThankYou::OnCreate() {
  SW = 0;
  Count = 0;
  SCallCS::CallAdBanner = 3;
  gameObject().SetMainTexture(2);
}

void SThankYou::OnFrame() {
  if (SW != 0 || !display::TimerDone(Count, 1.0f, world().deltaTime())) return;
  Count = 0;
  SW = 1;
  gameObject().SetMainTexture(display::LanguagePicture());
}

void STandrexLogo::OnCreate() {
  Count = 0;
  SW = 0;
  gameObject().SetMainTexture(2);
}

void STandrexLogo::OnFrame() {
  if (SW == 0 && Count >= 1.0f) {
    Count = 0;
    SW = 1;
    gameObject().SetMainTexture(display::LanguagePicture());
  } else if (SW == 1 && Count >= 3.0f) {
    Count = 0;
    SW = 0;
    display::CloseScreen(*this);
    SCallCS::CallAdBanner = 2;
    SCallCS::CallAdInterstitial = 1;
  } else {
    Count += world().deltaTime();
  }
}
