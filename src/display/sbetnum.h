// The bet-level indicator: plays a level change and then sets the stake of the new level.
#pragma once

#include <array>

#include "platform/engine.h"

class SBetNum : public engine::Behaviour {
 public:
  inline static int SW = 0;  // 1 a level change is requested, 2 while it plays, 0 once TotalBet is set
  // Bet units per bet level (index = GMain::Bet); level 0 does not exist.
  static constexpr std::array<int, 20> kInitialBuf{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
                                                   20, 30, 40, 50, 60, 70, 80, 90, 100};
  inline static std::array<int, 20> Buf = kInitialBuf;
  static constexpr int kTextures = 20;  // 0 the change picture, n the picture of bet level n

  float Count = 0;  // seconds the change picture has been shown

  static void ResetStatics();
  static void DescribeStatics(engine::StateTable& t);

  void OnCreate() override;
  void OnFrame() override;
};
