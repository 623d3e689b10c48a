// The thank-you screen whose only button quits the game: the neutral picture for 1 s, then the
// language picture, and its exit button comes forward.
#pragma once

#include "platform/engine.h"

class SThankYou : public engine::Behaviour {
 public:
  inline static int SW = 0;  // 0 opening, 1 shown, 2 its exit button has come forward
  static constexpr int kTextures = 3;  // Chinese, English, neutral

  static void ResetStatics();
  static void DescribeStatics(engine::StateTable& t);

  float Count = 0;  // seconds the neutral picture has been shown

  void OnCreate() override;
  void OnFrame() override;
};
