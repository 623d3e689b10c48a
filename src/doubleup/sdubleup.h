// The double-up round controller, on the root of the double-up screen: decides how many rounds
// the player wins, draws the gamble cards and settles each round.
#pragma once

#include "platform/engine.h"

class SDubleUp : public engine::Behaviour {
 public:
  inline static int Step = 0;             // step of the round
  inline static int BigSmall = 0;         // the player's guess: 0 Big, 1 Small
  inline static int DubleUpWinCount = 0;  // rounds the player will win, drawn at the start
  inline static int WinCount = 0;         // rounds won since the screen opened

  static void ResetStatics();
  static void DescribeStatics(engine::StateTable& t);
};
