// The pay-table lamp: lights the column of the won hand class.
#pragma once

#include <array>

#include "platform/engine.h"

class SLight : public engine::Behaviour {
 public:
  inline static int SW = 0;  // 1 light for GMain::WinKind, 2 lit, 0 off
  // Pictures: k the lamp of hand class k in Chinese, k + 9 in English (1..9); 0 is never shown.
  static constexpr int kTextures = 19;

  float Count = 0;  // seconds in the current blink phase
  int Flash = 0;    // 1 in the on phase, 0 in the off phase
  // x of the lamp over the pay-table column of hand classes 1..9.
  std::array<int, 9> Xbuf{254, 319, 384, 449, 514, 579, 643, 708, 773};

  static void ResetStatics();
  static void DescribeStatics(engine::StateTable& t);

  // A scene may store its own nine column positions as "Xbuf".
  void Configure(const engine::ScriptFields& fields) override;
  void OnCreate() override;
  void OnFrame() override;
};
