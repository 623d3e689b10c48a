// The double-up prompt caption: flashes "guess Big or Small", shows the guess made, and after a
// won round flashes the prompt to double again or collect.
#pragma once

#include "platform/engine.h"

class SDubleWord : public engine::Behaviour {
 public:
  // Per language (Chinese 0..5, English 6..11): the guess prompt's two flash phases, Big
  // guessed, Small guessed, the after-win prompt's two flash phases.
  static constexpr int kTextures = 12;

  float Count = 0;    // seconds into the current flash phase
  int PicNumber = 0;  // flash phase, 0 or 1
  int Tmp = 0;        // picture being shown

  void OnCreate() override;
  void OnFrame() override;

 private:
  void Flash(int firstPicture);  // one frame of a prompt flashing every 0.2 s
  void Show(int picture);        // picture of the language's set
};
