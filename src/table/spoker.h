// A card of the table: one of the five cards on show or its mirror copy. The core deals through
// Fin (the codes) and SW (the turn switches); the cards turn over and move the step machine on.
#pragma once

#include <array>

#include "platform/engine.h"

class SPoker : public engine::Behaviour {
 public:
  static constexpr std::array<int, 5> kInitialFin{2, 2, 2, 2, 2};
  inline static std::array<int, 5> Fin = kInitialFin;  // card code of each table position
  // Turn switch per position: the core posts 1 (deal turn), 11 (draw turn), 4 (face down); the
  // card rests at 10 (face up) or 0 (face down).
  inline static std::array<int, 5> SW{};
  inline static std::array<float, 5> ScaleX0_4{};  // x scale of each table card, for its mirror
  inline static std::array<int, 5> PicNumber{};    // picture each table card shows, for its mirror
  inline static float ScaleXMax = 0;               // full-width x scale of a card

  static void ResetStatics();
  static void DescribeStatics(engine::StateTable& t);
};
