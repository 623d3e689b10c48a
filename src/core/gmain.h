// The machine core: the scene object that carries the whole machine state of the cabinet, brings
// the machine up (stored credits, first stake, welcome screen) and, every frame, runs the
// resource-unloading timer, one pass of the step machine, one step of the win transfer and the
// pointer-input pollers.
//
// Every other script reads and writes the statics below directly. The buttons apply the player's
// requests through the operations under "Requests" so that the rules of a stake, a draw and a
// collect live in one place.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine.h"

class GMain : public engine::Behaviour {
 public:
  // --- Machine state ---
  inline static int GameStep = 0;            // step machine: 0, 100, 110 ... 410
  inline static int Credits = 0;             // shown credits (stored credits x D1or10or100)
  inline static int D1or10or100 = 0;         // credit scale, 10 once the machine is up
  inline static int Bet = 0;                 // bet level 1..19
  inline static int TotalBet = 0;            // stake of one hand in shown credits, 10..1000
  inline static int WinPaid = 0;             // win not yet counted into Credits
  inline static int WinKind = 0;             // hand class of the last evaluation, 0..9
  inline static int WinPaidCanToCredit = 0;  // transfer: 0 idle, 1 count, 2 move the rest at once
  inline static int UnloadResourcesSW = 0;   // 1: release unused resources 1.5 s from now
  inline static int NowIsDoubleUp = 0;       // 1 while the double-up screen is open
  inline static int Winx50 = 0;              // the win when the double-up opened
  inline static int ChineseOrEnglish = 2;    // caption language: 1 Chinese, 2 English
  inline static std::array<int, 10> PokerData{};  // double-up strip card codes
  static constexpr std::array<int, 10> kInitialPokerOpen{0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
  inline static std::array<int, 10> PokerOpen = kInitialPokerOpen;  // strip face-up flags

  // Press switches (0 idle, 1 requested, 2 press running), one per button.
  inline static int ButtonStartSW = 0;
  inline static int ButtonBetSW = 0;
  inline static int ButtonBetLineSW = 0;
  inline static int ButtonBetMaxSW = 0;
  inline static int ButtonExitSW = 0;
  inline static int ButtonStop1SW = 0;
  inline static int ButtonStop2SW = 0;
  inline static int ButtonStop3SW = 0;
  inline static int ButtonScoreSW = 0;
  inline static int ButtonBigSW = 0;
  inline static int ButtonSmallSW = 0;
  inline static int ButtonAutoSW = 0;
  inline static int ButtonYesSW = 0;
  inline static int ButtonNoSW = 0;
  inline static int ButtonChineseSW = 0;
  inline static int ButtonEnglishSW = 0;
  inline static int ButtonDoubleSW = 0;
  inline static int ButtonNoMoneyYesSW = 0;
  inline static int ButtonExitNoMoneyYesSW = 0;
  inline static int ButtonExitNoMoneyNoSW = 0;
  inline static int ButtonWelcomeGoSW = 0;
  inline static int ButtonTksExitSW = 0;

  // Lock flags (0 the button may be pressed, 1 locked); the welcome and thank-you screens'
  // buttons have none.
  inline static int ButtonStartCanP = 0;
  inline static int ButtonBetCanP = 0;
  inline static int ButtonBetLineCanP = 0;
  inline static int ButtonBetMaxCanP = 0;
  inline static int ButtonExitCanP = 0;
  inline static int ButtonStop1CanP = 0;
  inline static int ButtonStop2CanP = 0;
  inline static int ButtonStop3CanP = 0;
  inline static int ButtonScoreCanP = 0;
  inline static int ButtonBigCanP = 0;
  inline static int ButtonSmallCanP = 0;
  inline static int ButtonAutoCanP = 0;
  inline static int ButtonYesCanP = 0;
  inline static int ButtonNoCanP = 0;
  inline static int ButtonChineseCanP = 0;
  inline static int ButtonEnglishCanP = 0;
  inline static int ButtonDoubleCanP = 0;
  inline static int ButtonNoMoneyYesCanP = 0;
  inline static int ButtonExitNoMoneyYesCanP = 0;
  inline static int ButtonExitNoMoneyNoCanP = 0;

  static void ResetStatics();
  static void DescribeStatics(engine::StateTable& t);
  static std::vector<std::string> Clips() { return {"Brasko08", "Brasko10", "Brasko11", "TolvanScore"}; }

  // --- Working fields of the object ---
  float MainCount = 0;             // delay timer of the step machine and the win transfer
  int WinnerPaidCount = 0;         // frames counted by the current win transfer
  float UnloadResourcesCount = 0;  // seconds since the unload request
  std::array<int, 171> WinKindScore;  // pay table: 19 bet levels x 9 hand classes
  std::array<int, 5> FinNum1{};       // rank numbers of the five cards on show
  std::array<int, 10> PokerBak{};     // deal plan: 0..4 the hand, 5..9 the replacements
  std::array<int, 10> PokerBakNum1{}; // rank number of each PokerBak entry, 0 for empty
  int WinKindBak = 0;                 // planned hand class, 0 for a losing plan
  std::string LastHitName;            // object most recently hit by a press ray

  GMain();
  void DescribeFields(engine::StateTable& t) override;
  void OnCreate() override;
  void OnFrame() override;

  // --- Step machine, dealing, transfer, evaluation ---
  void Game_Proc();         // one pass of the step machine
  void Fin_Proc(int Step);  // 1 the first deal, 2 the draw; anything else does nothing
  void WinToPoint();        // one frame of counting WinPaid into Credits
  void FinNum_Proc();       // FinNum1 from SPoker::Fin
  void PokerBakNum_Proc();  // PokerBakNum1 from PokerBak
  void PokerWin();          // final hand: WinKind, WinPaid on a match, marks 3
  void PokerWin1();         // dealt or candidate hand: WinKind, marks 1

  // --- Pointer input: defined by the controls in src/controls/gmain_input.cpp ---
  void ChkMouseButton();        // mouse button went down: ray, last hit name, ChkButton
  void ChkMouseButton1();       // mouse button held: the Bet button's repeat
  void ChkPressScreenButton();  // touches that began this frame
  void ChkButton();             // raise the press switch named by LastHitName
  engine::Camera* FindCamera();

  // Stores the credits under "Credit" in stored units (shown credits over the scale, truncated).
  static void SaveCredits(engine::KeyValueStore& store);

  // --- Requests the buttons apply (all static: they act on the machine state only) ---
  // Bet: next level, 19 wraps to 1; Bet max locked exactly at 19; starts the indicator's change.
  static void BetUp();
  // Bet max: level 19, Bet max locked; starts the indicator's change.
  static void BetMax();
  // What a Start press turned out to be, so the button can play the matching sound.
  enum class StartResult {
    Ignored,   // nothing to do in this step
    Refused,   // a deal with too few credits or during a level change ("TolvanCantPress")
    Dealt,     // stake paid, deal follows ("Brasko06")
    Drawn,     // the draw follows ("Brasko07")
    Collected  // the win is being counted, or hurried
  };
  // Start: a deal at 100 or 320 (stores "Credit" in `store`), the draw at 200, else a collect.
  static StartResult RequestStart(engine::KeyValueStore& store);
  // Score: collect at 310 or 410, hurry at 312.
  static void RequestScore();
  // Double: opens the double-up from 310.
  static void RequestDouble();
};
