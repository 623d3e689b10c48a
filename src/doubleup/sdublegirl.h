// The double-up hostess: greets every guess for two seconds and cheers after the fifth win.
#pragma once

#include "platform/engine.h"

class SDubleGirl : public engine::Behaviour {
 public:
  // Per language (Chinese first, then English): the greeting, then the fifth-win picture.
  static constexpr int kTextures = 4;

  float Count = 0;  // seconds the greeting has been up
  int Step = 0;     // 0 armed, 1 greeting, 2 greeted and hidden, 3 fifth-win picture up

  void OnCreate() override;
  void OnFrame() override;

 private:
  void Show(int picture);  // picture 0 the greeting, 1 the fifth-win picture, in the language
};
