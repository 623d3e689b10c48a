// The buttons of the cabinet and of its pop-up screens: one table of every button name, and the
// press cycle, looks and actions each button object runs from it.
#include "controls/sbutton.h"

#include <algorithm>

#include "ads/scallcs.h"
#include "core/gmain.h"
#include "display/sexitgame.h"
#include "display/sexitnomoney.h"
#include "display/snomoney.h"
#include "display/sthankyou.h"
#include "display/swelcome.h"
#include "doubleup/sdubleup.h"

namespace {
constexpr float kScreenButtonDepth = -16;  // where a screen's button comes forward to
constexpr float kFlashPeriod = 0.3f;       // seconds per phase of the panel's blink
constexpr int kRefillCredits = 10000;
}  // namespace

// In the order input tests them; the bet button last, as only the held pointer presses it.
const SButton::Kind SButton::kKinds[] = {
    {"ButtonStart", 3, &GMain::ButtonStartSW, &GMain::ButtonStartCanP, true, Look::Start, 0.2f, "", false, false,
     &SButton::StartPress, nullptr},
    {"ButtonBetLine", -1, &GMain::ButtonBetLineSW, &GMain::ButtonBetLineCanP, true, Look::Still, 0, "", false, false,
     nullptr, nullptr},
    {"ButtonBetMax", 2, &GMain::ButtonBetMaxSW, &GMain::ButtonBetMaxCanP, true, Look::Panel, 0.2f, "TolvanButton",
     false, false, &SButton::BetMaxPress, nullptr},
    {"ButtonExit", 5, &GMain::ButtonExitSW, &GMain::ButtonExitCanP, true, Look::Panel, 0.2f, "Brasko10", false, false,
     nullptr, &SButton::ExitDone},
    {"ButtonStop1", 6, &GMain::ButtonStop1SW, &GMain::ButtonStop1CanP, true, Look::Still, 0, "", false, false, nullptr,
     nullptr},
    {"ButtonStop2", 7, &GMain::ButtonStop2SW, &GMain::ButtonStop2CanP, true, Look::Still, 0, "", false, false, nullptr,
     nullptr},
    {"ButtonStop3", 8, &GMain::ButtonStop3SW, &GMain::ButtonStop3CanP, true, Look::Still, 0, "", false, false, nullptr,
     nullptr},
    {"ButtonScore", 9, &GMain::ButtonScoreSW, &GMain::ButtonScoreCanP, true, Look::Panel, 0.2f, "TolvanButton", false,
     false, nullptr, &SButton::ScoreDone},
    {"ButtonBig", 10, &GMain::ButtonBigSW, &GMain::ButtonBigCanP, true, Look::Panel, 0.2f, "TolvanButton", false,
     false, nullptr, &SButton::BigDone},
    {"ButtonSmall", 11, &GMain::ButtonSmallSW, &GMain::ButtonSmallCanP, true, Look::Panel, 0.2f, "TolvanButton", false,
     false, nullptr, &SButton::SmallDone},
    {"ButtonAuto", 4, &GMain::ButtonAutoSW, &GMain::ButtonAutoCanP, true, Look::Still, 0, "", false, false, nullptr,
     nullptr},
    {"ButtonYes", 12, &GMain::ButtonYesSW, &GMain::ButtonYesCanP, true, Look::Dialog, 0.2f, "TolvanButton", true, false,
     &SButton::YesNoPress, &SButton::YesDone},
    {"ButtonNo", 13, &GMain::ButtonNoSW, &GMain::ButtonNoCanP, true, Look::Dialog, 0.3f, "TolvanButton", true, false,
     &SButton::YesNoPress, &SButton::NoDone},
    {"ButtonChinese", -1, &GMain::ButtonChineseSW, &GMain::ButtonChineseCanP, true, Look::Still, 0, "", false, false,
     nullptr, nullptr},
    {"ButtonEnglish", -1, &GMain::ButtonEnglishSW, &GMain::ButtonEnglishCanP, true, Look::Still, 0, "", false, false,
     nullptr, nullptr},
    {"ButtonDouble", 14, &GMain::ButtonDoubleSW, &GMain::ButtonDoubleCanP, true, Look::Panel, 0.2f, "TolvanButton2",
     false, false, nullptr, &SButton::DoubleDone},
    {"ButtonNoMoneyYes", 15, &GMain::ButtonNoMoneyYesSW, &GMain::ButtonNoMoneyYesCanP, true, Look::Dialog, 0.8f,
     "TolvanButton", false, false, &SButton::NoMoneyYesPress, &SButton::NoMoneyYesDone},
    {"ButtonExitNoMoneyYes", 17, &GMain::ButtonExitNoMoneyYesSW, &GMain::ButtonExitNoMoneyYesCanP, true, Look::Dialog,
     0.8f, "TolvanButton", false, true, &SButton::ExitNoMoneyYesPress, &SButton::ExitNoMoneyYesDone},
    {"ButtonExitNoMoneyNo", 18, &GMain::ButtonExitNoMoneyNoSW, &GMain::ButtonExitNoMoneyNoCanP, true, Look::Dialog,
     0.8f, "TolvanButton", false, true, &SButton::ExitNoMoneyNoPress, &SButton::ExitNoMoneyNoDone},
    {"ButtonWelcomeGo", 19, &GMain::ButtonWelcomeGoSW, nullptr, true, Look::Screen, 0.8f, "TolvanButton", false, false,
     nullptr, &SButton::WelcomeGoDone},
    {"ButtonTksExit", 20, &GMain::ButtonTksExitSW, nullptr, true, Look::Screen, 0.8f, "TolvanButton", false, false,
     nullptr, &SButton::TksExitDone},
    {"ButtonBet", 0, &GMain::ButtonBetSW, &GMain::ButtonBetCanP, false, Look::Panel, 0.2f, "TolvanButton", false,
     false, &SButton::BetPress, nullptr},
};

const SButton::Kind* SButton::KindNamed(std::string_view name) {
  auto it = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const Kind& k) { return k.name == name; });
  return it == std::end(kKinds) ? nullptr : &*it;
}

const SButton::Kind* SButton::KindNumbered(int number) {
  auto it = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const Kind& k) { return k.number == number; });
  return it == std::end(kKinds) || number < 0 ? nullptr : &*it;
}

void SButton::Configure(const engine::ScriptFields& fields) { Name = fields.Int("Name", Name); }

void SButton::OnCreate() {
  if (const Kind* k = KindNamed(gameObject().name()); k && k->number >= 0) Name = k->number;
  Show(0);
}

void SButton::OnFrame() {
  const Kind* kind = KindNumbered(Name);
  if (kind && kind->look != Look::Still) {
    Press(*kind);
    if (kind->look == Look::Screen) {
      // The screen's button comes forward once the screen is ready for it.
      int& screen = Name == 19 ? SWelcome::SW : SThankYou::SW;
      const int ready = Name == 19 ? 2 : 1;
      if (screen == ready) {
        engine::Vec3 p = gameObject().position();
        gameObject().SetPosition({p.x, p.y, kScreenButtonDepth});
        screen = ready + 1;
      }
    }
  }
  if (Name == 5) {  // the exit button keeps the panel's blink in step
    if (CountFlash < kFlashPeriod) {
      CountFlash += world().deltaTime();
    } else {
      CountFlash -= kFlashPeriod;
      FlashSW = FlashSW == 0 ? 1 : 0;
    }
  }
}

// A picture the scene did not give this button shows as its base picture.
void SButton::Show(int picture) {
  const int count = gameObject().textureCount();
  if (count > 0) gameObject().SetMainTexture(picture < count ? picture : 0);
}

void SButton::PlayClip(std::string_view slot) {
  if (slot.empty()) return;
  gameObject().audio().SetClip(slot);
  gameObject().audio().Play();
}

void SButton::Press(const Kind& kind) {
  int& s = *kind.sw;
  const bool chinese = GMain::ChineseOrEnglish == 1;
  if (s == 1) {
    // The start button picks its pressed picture and sound from what the press turned out to be.
    if (kind.look != Look::Start) {
      int pressed = 2;
      if (kind.look == Look::Panel) pressed = chinese ? 2 : 4;
      if (kind.look == Look::Dialog && !kind.fixedPressed) pressed = chinese ? 1 : 2;
      Show(pressed);
      PlayClip(kind.sound);
    }
    if (kind.atPress) (this->*kind.atPress)();
    s = 2;
  }
  if (s == 2) {
    if (Count < kind.pressTime) {
      Count += world().deltaTime();
    } else {
      Count = 0;
      Show(0);
      s = 0;
      if (kind.atCompletion) (this->*kind.atCompletion)();
    }
  }
  if (s == 0) DrawIdle(kind);
}

void SButton::DrawIdle(const Kind& kind) {
  const bool chinese = GMain::ChineseOrEnglish == 1;
  int base = 0, lit = 1, phase = FlashSW;
  switch (kind.look) {
    case Look::Panel:
      lit = chinese ? 1 : 3;
      break;
    case Look::Start:
      base = (chinese ? 0 : 6) + (GMain::GameStep == 200 ? 3 : 0);
      lit = base + 1;
      break;
    case Look::Dialog:
      lit = chinese ? 1 : 2;
      if (kind.exitScreenPhase) phase = SExitGame::FlashSW;
      break;
    case Look::Screen:
    case Look::Still:
      break;
  }
  const bool enabled = !kind.canP || *kind.canP == 0;
  Show(enabled && phase == 1 ? lit : base);
}

void SButton::OpenScreen(std::string_view resourcePath) { world().CreateFromTemplate(resourcePath); }

void SButton::SaveCredits() { GMain::SaveCredits(world().store()); }

// Back from a screen to the panel: the buttons the credits and the level allow.
void SButton::PanelUnlock() {
  GMain::ButtonExitCanP = 0;
  GMain::ButtonBetCanP = 0;
  if (GMain::Credits >= GMain::TotalBet) GMain::ButtonStartCanP = 0;
  if (GMain::Bet != 19) GMain::ButtonBetMaxCanP = 0;
}

// A refill sets the credits, it does not add to what is left.
void SButton::RefillCredits() {
  GMain::Credits = kRefillCredits;
  SaveCredits();
  PanelUnlock();
  SCallCS::CallAdInterstitial = 2;
}

// The level changes only while the machine waits for a stake: the stake of a hand and the pay
// table row it is paid from must be the same level, even when a second finger deals in the
// frame of the bet press.
void SButton::BetPress() {
  if (GMain::GameStep == 100) GMain::BetUp();
}

void SButton::BetMaxPress() {
  if (GMain::GameStep == 100) GMain::BetMax();
}

void SButton::StartPress() {
  const int o = GMain::ChineseOrEnglish == 1 ? 0 : 6;
  switch (GMain::RequestStart(world().store())) {
    case GMain::StartResult::Refused:
      Show(o + 2);
      PlayClip("TolvanCantPress");
      break;
    case GMain::StartResult::Dealt:
      Show(o + 2);
      PlayClip("Brasko06");
      break;
    case GMain::StartResult::Drawn:
      Show(o + 5);
      PlayClip("Brasko07");
      break;
    case GMain::StartResult::Ignored:
    case GMain::StartResult::Collected:
      break;
  }
}

// The exit screen opens only over a machine waiting for a stake: a deal that started in the same
// frame (a second finger on start) must not be left running under the exit flow.
void SButton::ExitDone() {
  if (GMain::GameStep != 100) return;
  OpenScreen("Prefabs/ExitGame");
  GMain::ButtonExitCanP = 1;
  GMain::ButtonStartCanP = 1;
  GMain::ButtonBetCanP = 1;
  GMain::ButtonBetMaxCanP = 1;
}

void SButton::ScoreDone() { GMain::RequestScore(); }

void SButton::DoubleDone() {
  GMain::RequestDouble();
  if (SDubleUp::Step == 25) {  // a won guess: the next guess starts
    SDubleUp::Step = 30;
    GMain::ButtonDoubleCanP = 1;
    GMain::ButtonScoreCanP = 1;
  }
}

// The player's guess, taken only while the round waits for one.
void SButton::Guess(int bigSmall) {
  if (SDubleUp::Step != 10) return;
  SDubleUp::Step = 20;
  SDubleUp::BigSmall = bigSmall;
  GMain::ButtonBigCanP = 1;
  GMain::ButtonSmallCanP = 1;
}

void SButton::BigDone() { Guess(0); }

void SButton::SmallDone() { Guess(1); }

void SButton::YesNoPress() {
  GMain::ButtonYesCanP = 1;
  GMain::ButtonNoCanP = 1;
}

void SButton::YesDone() {
  SExitGame::SW = 2;
  if (GMain::Credits > 9999) {  // the player leaves
    SCallCS::CallAdInterstitial = 2;
    OpenScreen("Prefabs/ThankYou");
    return;
  }
  // Fewer than a refill's credits: offer one before the player goes.
  OpenScreen("Prefabs/ExitNoMoney");
  SCallCS::CallAdBanner = 3;
  GMain::ButtonExitCanP = 0;
  GMain::ButtonStartCanP = 0;
  if (GMain::Bet != 19) GMain::ButtonBetMaxCanP = 0;
}

void SButton::NoDone() {
  SExitGame::SW = 2;
  PanelUnlock();
}

void SButton::NoMoneyYesPress() { GMain::ButtonNoMoneyYesCanP = 1; }

void SButton::NoMoneyYesDone() {
  SNoMoney::SW = 2;
  RefillCredits();
  OpenScreen("Prefabs/PelkLogo");
}

void SButton::ExitNoMoneyYesPress() { GMain::ButtonExitNoMoneyYesCanP = 1; }

void SButton::ExitNoMoneyYesDone() {
  RefillCredits();
  SExitNoMoney::SW = 2;
  OpenScreen("Prefabs/PelkLogo");
}

void SButton::ExitNoMoneyNoPress() {
  GMain::ButtonExitNoMoneyYesCanP = 1;
  GMain::ButtonExitNoMoneyNoCanP = 1;
}

void SButton::ExitNoMoneyNoDone() {
  SCallCS::CallAdInterstitial = 2;
  OpenScreen("Prefabs/ThankYou");
  SExitNoMoney::SW = 2;
}

void SButton::WelcomeGoDone() {
  SCallCS::CallAdInterstitial = 2;
  SWelcome::SW = 5;
  gameObject().DestroyMaterial();
  world().Destroy(&gameObject());
  GMain::UnloadResourcesSW = 1;
}

void SButton::TksExitDone() { world().Quit(); }
