// A hold box under a card (or its mirror): shows whether the card makes a hand, is held, or is
// part of the final winning hand.
//
// A marked box flashes between the two pictures of its mark with the shared 0.1 s phase; the
// mirror boxes show a copy of the marks refreshed at every flash.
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

  static constexpr int kTextures = 6;  // two per mark, phase 0 then phase 1

  int Name = 0;  // 0..4 the boxes left to right, 5..9 their mirrors

  void OnCreate() override;
  void OnFrame() override;
};
