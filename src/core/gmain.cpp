// The core object's life: start-up (credits from the store, the first stake, the welcome
// screen), the frame order, the step machine that runs a hand from stake to payout, and the
// requests the buttons apply to it.
#include "core/gmain.h"

#include <algorithm>
#include <cstdio>

#include "ads/scallcs.h"
#include "core/credits.h"
#include "display/sbetnum.h"
#include "display/slight.h"
#include "display/snomoney.h"
#include "hands/paytable.h"
#include "table/sbox.h"
#include "table/spoker.h"

namespace {

void ClearMarks() {
  for (int i = 0; i < 5; ++i) SBox::Mode[i] = 0;
}

void TurnAllFaceDown() {
  for (int& sw : SPoker::SW) sw = 4;
}

// Start or score: a request during the count hurries it; one at a collect step starts it.
void CollectRequest(int collectStepA, int collectStepB) {
  if (GMain::GameStep == 312) {
    GMain::WinPaidCanToCredit = 2;
    GMain::ButtonScoreCanP = 1;
  }
  if (GMain::GameStep == collectStepA || GMain::GameStep == collectStepB) {
    GMain::WinPaidCanToCredit = 1;
    GMain::ButtonDoubleCanP = 1;
    GMain::GameStep = 312;
  }
}

}  // namespace

GMain::GMain() : WinKindScore(hands::kWinKindScore) {}

void GMain::DescribeFields(engine::StateTable& t) {
  t.Float("GMain.MainCount", &MainCount);
  t.Int("GMain.WinnerPaidCount", &WinnerPaidCount);
  t.Float("GMain.UnloadResourcesCount", &UnloadResourcesCount);
  t.Int("GMain.WinKindScore", WinKindScore.data(), static_cast<int>(WinKindScore.size()));
  t.Int("GMain.FinNum1", FinNum1.data(), 5);
  t.Int("GMain.PokerBak", PokerBak.data(), 10);
  t.Int("GMain.PokerBakNum1", PokerBakNum1.data(), 10);
  t.Int("GMain.WinKindBak", &WinKindBak);
  t.String("GMain.LastHitName", &LastHitName);
}

void GMain::OnCreate() {
  world().SetScreenNeverSleeps();
  GameStep = 0;
  engine::KeyValueStore& store = world().store();
  if (store.HasKey("Credit")) Credits = store.GetInt("Credit");
  if (Credits > credits::kMaxStored) {
    // Ten times this would not fit: keep the largest balance the machine can show.
    std::fprintf(stderr, "poker-arcade: stored Credit %d is too large, using %d\n", Credits, credits::kMaxStored);
    Credits = credits::kMaxStored;
  }
  if (Credits <= 1000) Credits = 1000;  // a new or spent player starts with 1000 stored credits
  store.SetInt("Credit", Credits);
  D1or10or100 = 10;
  Credits *= 10;
  Bet = 1;
  TotalBet = 10;
  world().CreateFromTemplate("Prefabs/Welcome");
  world().Log("Begin Game!");
}

void GMain::OnFrame() {
  if (UnloadResourcesSW == 1) {
    if (UnloadResourcesCount < 1.5f) {
      UnloadResourcesCount += world().deltaTime();
    } else {
      world().UnloadUnusedAssets();
      UnloadResourcesSW = 0;
      UnloadResourcesCount = 0;
    }
  }
  Game_Proc();
  WinToPoint();
  ChkMouseButton();
  ChkMouseButton1();
  ChkPressScreenButton();
}

void GMain::Game_Proc() {
  // A delayed step waits until MainCount has reached its threshold, then starts it again from 0.
  auto waiting = [this](float threshold) {
    if (MainCount < threshold) {
      MainCount += world().deltaTime();
      return true;
    }
    MainCount = 0;
    return false;
  };
  auto play = [this](const char* clip) {
    gameObject().audio().SetClip(clip);
    gameObject().audio().Play();
  };

  switch (GameStep) {
    case 0:
      ButtonBetCanP = ButtonBetMaxCanP = ButtonExitCanP = 0;
      ButtonScoreCanP = ButtonBigCanP = ButtonSmallCanP = ButtonDoubleCanP = 1;
      // The double-up history starts with five different cards.
      for (int i = 5; i < 10; ++i) {
        int t;
        do t = world().RandomRange(1, 52);
        while (std::find(PokerData.begin() + 5, PokerData.end(), t) != PokerData.end());
        PokerData[i] = t;
      }
      SCallCS::CallAdInterstitial = 1;
      GameStep = 100;
      break;
    case 100:
      if (Credits == 0 && SNoMoney::SW == 0) {
        world().CreateFromTemplate("Prefabs/NoMoney");
        SCallCS::CallAdBanner = 3;
        play("Brasko10");
        ButtonExitCanP = ButtonStartCanP = ButtonBetCanP = ButtonBetMaxCanP = 1;
      }
      break;
    case 110:
      if (waiting(0.2f)) break;
      Fin_Proc(1);
      SPoker::SW[0] = 1;  // the cards turn face up one after another
      GameStep = 115;
      break;
    case 120:
      ButtonStartCanP = 0;
      PokerWin1();
      GameStep = 200;
      break;
    case 210:
      Fin_Proc(2);
      GameStep = std::find(SPoker::SW.begin(), SPoker::SW.end(), 4) != SPoker::SW.end() ? 220 : 230;
      break;
    case 220: {
      bool turning = false;
      for (int i = 0; i < 5; ++i) turning = turning || (SBox::Mode[i] != 2 && SPoker::SW[i] != 0);
      if (!turning) GameStep = 230;
      break;
    }
    case 230: {
      if (waiting(0.2f)) break;
      auto down = std::find(SPoker::SW.begin(), SPoker::SW.end(), 0);
      if (down != SPoker::SW.end()) {
        *down = 11;  // the first replaced card turns up; the cards chain the rest
        GameStep = 240;
      } else {
        GameStep = 250;
      }
      break;
    }
    case 250:
      if (waiting(0.2f)) break;
      ClearMarks();
      GameStep = 300;
      break;
    case 300:
      PokerWin();
      if (WinPaid > 0) {
        GameStep = 310;
        ButtonScoreCanP = ButtonDoubleCanP = 0;
        play("Brasko08");
        SLight::SW = 1;
      } else {
        GameStep = 320;
        ButtonStartCanP = 0;
        play("Brasko11");
      }
      break;
    case 312:
      if (WinPaidCanToCredit != 0) break;
      ClearMarks();
      ButtonScoreCanP = 1;
      MainCount = 1.5f;  // after a counted win the cards turn down 0.5 s later
      ButtonStartCanP = 0;
      GameStep = 320;
      break;
    case 320:
      if (waiting(2.0f)) break;
      TurnAllFaceDown();
      ButtonBetCanP = 0;
      if (TotalBet != 1000) ButtonBetMaxCanP = 0;  // at the top stake Bet max stays locked
      ButtonExitCanP = ButtonStartCanP = 0;
      SLight::SW = 0;
      GameStep = 100;
      break;
    case 330:
      TurnAllFaceDown();
      SLight::SW = 0;
      GameStep = 110;
      break;
    case 400:
      world().CreateFromTemplate("Prefabs/DoubleUp");
      ButtonStartCanP = ButtonExitCanP = ButtonScoreCanP = ButtonDoubleCanP = 1;
      ButtonBigCanP = ButtonSmallCanP = 0;
      GameStep = 410;
      break;
    default:  // 115, 200, 240, 310, 410 wait for the cards, the player or the double-up
      break;
  }
}

void GMain::SaveCredits(engine::KeyValueStore& store) { store.SetInt("Credit", Credits / D1or10or100); }

void GMain::BetUp() {
  Bet = Bet < 19 ? Bet + 1 : 1;
  ButtonBetMaxCanP = Bet == 19 ? 1 : 0;
  SBetNum::SW = 1;
}

void GMain::BetMax() {
  Bet = 19;
  ButtonBetMaxCanP = 1;
  SBetNum::SW = 1;
}

GMain::StartResult GMain::RequestStart(engine::KeyValueStore& store) {
  if (GameStep == 100 || GameStep == 320) {
    // While the bet indicator still plays a level change, TotalBet is the old level's stake.
    if (Credits < TotalBet || SBetNum::SW != 0) return StartResult::Refused;
    Credits -= TotalBet;
    SaveCredits(store);
    ButtonStartCanP = ButtonBetCanP = ButtonBetMaxCanP = ButtonExitCanP = 1;
    GameStep = GameStep == 100 ? 110 : 330;
    return StartResult::Dealt;
  }
  if (GameStep == 200) {
    GameStep = 210;
    return StartResult::Drawn;
  }
  // 312 is looked at before 310, so one press never both starts and hurries the count.
  if (GameStep == 312 || GameStep == 310) {
    CollectRequest(310, 310);
    return StartResult::Collected;
  }
  return StartResult::Ignored;
}

void GMain::RequestScore() { CollectRequest(310, 410); }

void GMain::RequestDouble() {
  if (GameStep == 310) GameStep = 400;
}
