// A card of the table: one of the five cards on show or its mirror copy. The core deals through
// Fin (the codes) and SW (the turn switches); the cards turn over and move the step machine on.
//
// A turn narrows the card's x scale to 2, swaps the picture at the narrowest point and widens it
// back to its full width. The deal turns run left to right, each card starting the next; the
// fifth ends the deal. A mirror only copies its table card's width and picture.
#pragma once

#include <array>
#include <string>
#include <vector>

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

  static constexpr int kTextures = 53;  // the back, then the 52 faces by card code
  static std::vector<std::string> Clips() { return {"Brasko01", "Brasko02", "Brasko03", "Brasko04", "Brasko05"}; }

  int Name = 0;       // 0..4 the table cards left to right, 5..9 their mirrors
  int SoundIsRun = 0;  // 1 from the start of a face-up turn to its narrowest point
  float ScaleX = 0;   // this card's current x scale

  void OnCreate() override;
  void OnFrame() override;
  // The hold click: a click or touch on a table card while the player chooses holds.
  void OnClick() override;
  // Plays the clip of card position `Name` (0..4); any other value plays nothing.
  void Sound(int Name);

 private:
  void Turn(int n);
  void Mirror(int m);
  void ShowPicture(int picture);
};
