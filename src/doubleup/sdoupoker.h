// A card of the double-up strip: one of the five gamble cards of the row or one of the five
// history cards. The gamble card turns over, and between rounds three of the objects slide to
// carry the played card into the history and the next card into place.
#pragma once

#include "platform/engine.h"

class SDouPoker : public engine::Behaviour {
 public:
  static constexpr int kTextures = 53;  // the back, then the faces by card code

  // Current and full x scale of the gamble card (object 4), the only strip card that turns.
  inline static float ScaleX = 0;
  inline static float ScaleXMax = 0;

  int Name = 0;  // strip position from the object name: "Poker0" 0 ... "Poker9" 9

  static void ResetStatics();
  static void DescribeStatics(engine::StateTable& t);

  void OnCreate() override;
  void OnFrame() override;

 private:
  void MoveHistoryCard();
  void MoveGambleCard();
  void MoveFirstRowCard();
  // Moves right at `speed` units per second and stops exactly on `targetX`; true once there.
  bool SlideRightTo(float targetX, float speed);
  void SetX(float x);
  void SetScaleX(float sx);
  void Draw();
};
