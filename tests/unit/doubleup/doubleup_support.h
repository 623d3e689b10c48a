// A double-up screen on its own, without the rest of the cabinet: the tests stand in for the core
// (GameStep 410 while the screen runs, 312 to collect) and for the Big, Small and Double buttons
// (they move SDubleUp::Step as the buttons do).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/gmain.h"
#include "doubleup/sdubleup.h"
#include "game/scripts.h"
#include "platform/scene_library.h"
#include "platform/store.h"

namespace doubleup_test {

inline constexpr float kDt = 1.0f / 60;
inline constexpr int kW = 100;  // the win the double-up opens with, in shown credits
inline constexpr int kBig = 0, kSmall = 1;
inline constexpr std::array<int, 5> kHistory{3, 17, 30, 44, 52};

// The screen as the game builds it: the controller with its clips and a picture of its own,
// the ten strip cards at the places the slides return them to, hostess, captions, background.
std::string ScreenJson(bool withDisplay = true);

class DoubleUpTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void NewWorld(uint64_t seed);
  // Creates the screen and runs its first frame: creation and the opening.
  void Open(bool withDisplay = true);
  void Frame(float dt = kDt) { world->Frame(dt, engine::InputState{}); }
  // Frames until `done` holds after one; false if `seconds` of game time pass first.
  bool RunUntil(const std::function<bool()>& done, float seconds = 10, float dt = kDt);
  engine::GameObject& Obj(const std::string& name);
  bool ScreenOpen() const { return world->FindObject("DoubleUp") != nullptr; }
  // Empties the row of the preview card the opening may have shown.
  static void NoPreview();
  // The big or small button at step 10, then the round to its end (25, 50 or 61); the gamble card.
  int PlayRound(int guess, float dt = kDt);
  // The double button at step 25, then the slide to the next guess.
  void NextRound(float dt = kDt);

  std::shared_ptr<engine::SceneLibrary> lib;
  engine::MemoryStore store;
  std::unique_ptr<engine::World> world;
};

}  // namespace doubleup_test
