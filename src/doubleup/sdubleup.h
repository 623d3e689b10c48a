// The double-up round controller, on the root of the double-up screen: decides how many rounds
// the player wins, draws the gamble cards and settles each round.
//
// The strip of ten cards lives in GMain::PokerData / PokerOpen: positions 0..4 are the row of
// gamble cards (4 is this round's), 5..9 the history of played cards (5 the most recent). The
// strip objects turn and slide the cards and move Step on when their animation ends; the Big,
// Small and Double buttons move it on where the player decides.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine.h"

class SDubleUp : public engine::Behaviour {
 public:
  inline static int Step = 0;             // step of the round
  inline static int BigSmall = 0;         // the player's guess: 0 Big, 1 Small
  inline static int DubleUpWinCount = 0;  // rounds the player will win, drawn at the start
  inline static int WinCount = 0;         // rounds won since the screen opened

  static constexpr int kEmptySlot = 53;  // strip code of a slot without a card (its object hides)
  // How many rounds the player will win: one entry is drawn; the 100 ends the table.
  static constexpr std::array<int, 24> kWinCountTable{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1,
                                                      1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 5, 100};

  static void ResetStatics();
  static void DescribeStatics(engine::StateTable& t);
  static std::vector<std::string> Clips() { return {"TolvanWin", "TolvanLose", "Tolvan5Win"}; }

  float Count = 0;  // seconds of the after-win pause and of the lost result on show
  int k = 0;        // the win-count table's length up to its end marker
  int Tmp = 0;      // the drawn table index, then the preview position
  int Tmp1 = 0;     // a drawn card code

  void OnCreate() override;
  void OnFrame() override;

  // This round's gamble card into PokerData[4]: a card that lets Big win (seven to king) while a
  // round is still to be won, else one that makes Small lose (eight to king).
  void GiveBigPoker();
  // The same for Small: ace to seven while a round is to be won, else ace to six.
  void GiveSmallPoker();

 private:
  // The timer of the after-win pause and the lost result: true, and back to 0, once it has run.
  bool TimeUp(float seconds);
  void Opening();
  void DrawGambleCard();
  void Settle();
  void CloseIfCollected();
  // A card code from lo..hi that is on no slot of the strip.
  int DrawCardNotOnStrip(int lo, int hi);
};
