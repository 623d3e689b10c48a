// A hold box under a card (or its mirror): shows whether the card makes a hand, is held, or is
// part of the final winning hand.
#pragma once

#include <array>

#include "platform/engine.h"

class SBox : public engine::Behaviour {
 public:
  // Mark per position: 0 none, 1 makes a hand in the deal, 2 held, 3 part of the final win;
  // entries 5..9 copy 0..4 for the mirror boxes.
  inline static std::array<int, 10> Mode{};
  inline static float Count = 0;  // shared flash timer, seconds
  inline static int Flash = 0;    // shared flash phase, 0 or 1

  static void ResetStatics();
  static void DescribeStatics(engine::StateTable& t);
};
