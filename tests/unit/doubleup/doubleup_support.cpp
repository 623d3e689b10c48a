// The stand-alone double-up screen the tests play on.
#include "unit/doubleup/doubleup_support.h"

#include <nlohmann/json.hpp>

namespace doubleup_test {

using nlohmann::json;

std::string ScreenJson(bool withDisplay) {
  auto pictures = [](int n) { return json(std::vector<std::string>(n, "picture.png")); };
  json children = json::array();
  if (withDisplay) {
    const float kStripX[10] = {241, 308.5f, 376, 443.5f, 511, 658, 730, 800, 870, 940};
    for (int i = 0; i < 10; ++i)
      children.push_back({{"name", "Poker" + std::to_string(i)},
                          {"script", "SDouPoker"},
                          {"position", {kStripX[i], 295, -6}},
                          {"scale", {100, 140, 1}},
                          {"textures", "@strip"}});
    children.push_back({{"name", "DubleGirl"}, {"script", "SDubleGirl"}, {"position", {150, 420, -6}},
                        {"textures", pictures(4)}});
    children.push_back({{"name", "DubleWord"}, {"script", "SDubleWord"}, {"position", {512, 470, -6}},
                        {"textures", pictures(12)}});
    children.push_back({{"name", "DubleWinLose"}, {"script", "SDubleWinLose"}, {"position", {512, 180, -7}},
                        {"textures", pictures(3)}});
    children.push_back({{"name", "DoubleBG"}, {"script", "SDoubleBG"}, {"position", {512, 300, -5.5}},
                        {"textures", pictures(4)}});
  }
  json root = {{"name", "DoubleUp"},
               {"script", "SDubleUp"},
               {"position", {512, 300, -5}},
               {"scale", {1024, 600, 1}},
               {"collider", {1, 1}},
               {"textures", pictures(1)},
               {"audio", {{"TolvanWin", "clip.wav"}, {"TolvanLose", "clip.wav"}, {"Tolvan5Win", "clip.wav"}}},
               {"children", children}};
  return json{{"objects", {root}}}.dump();
}

void DoubleUpTest::SetUp() {
  lib = std::make_shared<engine::SceneLibrary>(PA_TEST_DATA "/doubleup", game::ScriptClasses());
  NewWorld(7);
  // The core has shown a win and opened the double-up.
  GMain::D1or10or100 = 10;
  GMain::GameStep = 410;
  GMain::WinPaid = kW;
  for (int i = 0; i < 5; ++i) GMain::PokerData[5 + i] = kHistory[i];
}

void DoubleUpTest::NewWorld(uint64_t seed) {
  world = std::make_unique<engine::World>(lib, engine::Services{&store}, seed);
}

void DoubleUpTest::Open(bool withDisplay) {
  std::vector<std::string> errors;
  ASSERT_TRUE(world->LoadSceneText(ScreenJson(withDisplay), "doubleup", &errors)) << testing::PrintToString(errors);
  Frame();
  ASSERT_EQ(SDubleUp::Step, 10);
}

bool DoubleUpTest::RunUntil(const std::function<bool()>& done, float seconds, float dt) {
  for (float t = 0; t < seconds; t += dt) {
    Frame(dt);
    if (done()) return true;
  }
  return false;
}

engine::GameObject& DoubleUpTest::Obj(const std::string& name) {
  engine::GameObject* o = world->FindObject(name);
  if (!o) throw std::runtime_error("no object " + name);
  return *o;
}

void DoubleUpTest::NoPreview() {
  for (int p = 0; p < 5; ++p) GMain::PokerData[p] = GMain::PokerOpen[p] = 0;
}

int DoubleUpTest::PlayRound(int guess, float dt) {
  EXPECT_EQ(SDubleUp::Step, 10);
  SDubleUp::Step = 20;
  SDubleUp::BigSmall = guess;
  GMain::ButtonBigCanP = GMain::ButtonSmallCanP = 1;
  const bool ended =
      RunUntil([] { return SDubleUp::Step == 25 || SDubleUp::Step == 50 || SDubleUp::Step == 61; }, 10, dt);
  EXPECT_TRUE(ended) << "round stuck at step " << SDubleUp::Step;
  return GMain::PokerData[4];
}

void DoubleUpTest::NextRound(float dt) {
  EXPECT_EQ(SDubleUp::Step, 25);
  SDubleUp::Step = 30;
  GMain::ButtonDoubleCanP = GMain::ButtonScoreCanP = 1;
  EXPECT_TRUE(RunUntil([] { return SDubleUp::Step == 10; }, 10, dt)) << "slide stuck at step " << SDubleUp::Step;
}

}  // namespace doubleup_test
