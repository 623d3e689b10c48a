// A cabinet with only the core object in it, for the core's tests: its own store, a fixed seed,
// and the three screen templates the core opens (empty stand-ins).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/scallcs.h"
#include "core/gmain.h"
#include "display/sbetnum.h"
#include "display/slight.h"
#include "display/snomoney.h"
#include "doubleup/sdubleup.h"
#include "game/scripts.h"
#include "platform/scene_library.h"
#include "platform/store.h"
#include "table/sbox.h"
#include "table/spoker.h"

class Machine : public ::testing::Test {
 protected:
  // A steady frame whose sums are exact: 0.2 s is reached on the fourth frame, 2 s on the 32nd.
  static constexpr float kFrame = 1.0f / 16;

  void SetUp() override { ResetOtherStatics(); }

  // The statics of the classes that are not bound yet (the test main resets the bound ones).
  static void ResetOtherStatics() {
    SPoker::ResetStatics();
    SBox::ResetStatics();
    SBetNum::ResetStatics();
    SLight::ResetStatics();
    SNoMoney::ResetStatics();
    SCallCS::ResetStatics();
    SDubleUp::ResetStatics();
  }

  // Loads the core object; its creation runs with the first frame.
  void Load(uint64_t seed = 7) {
    auto lib = std::make_shared<engine::SceneLibrary>(PA_TEST_DATA "/core", game::ScriptClasses());
    world = std::make_unique<engine::World>(lib, engine::Services{&store}, seed);
    std::vector<std::string> errors;
    ASSERT_TRUE(world->LoadSceneText(R"({"objects":[{"name":"GMain","script":"GMain","position":[0,0,0],
        "audio":{"Brasko08":"sounds/Brasko08.wav","Brasko10":"sounds/Brasko10.wav",
                 "Brasko11":"sounds/Brasko11.wav","TolvanScore":"sounds/TolvanScore.wav"}}]})",
                                     "machine", &errors))
        << (errors.empty() ? "" : errors.front());
    g = world->FindObject("GMain")->GetScript<GMain>();
  }

  // Loads the core and runs its first frame: start-up, then step 0 to 100.
  void Start(uint64_t seed = 7) {
    Load(seed);
    Frame();
  }

  // A freshly started program on another seed: every static back at its start value.
  void Restart(uint64_t seed) {
    game::ScriptClasses().ResetAllStatics();
    ResetOtherStatics();
    Start(seed);
  }

  void Frame(float dt = kFrame) { world->Frame(dt, engine::InputState{}); }

  // Runs frames until the step is reached; the number of frames it took.
  int FramesUntilStep(int step, int limit = 1000) {
    for (int n = 1; n <= limit; ++n) {
      Frame();
      if (GMain::GameStep == step) return n;
    }
    ADD_FAILURE() << "step " << step << " not reached, at " << GMain::GameStep;
    return -1;
  }

  int CountObjects(const std::string& name) const {
    int n = 0;
    for (auto* o : world->objects()) n += o->name() == name ? 1 : 0;
    return n;
  }

  std::vector<std::string> Sounds() const {
    std::vector<std::string> out;
    for (const auto& s : world->sounds()) out.push_back(s.clip);
    return out;
  }

  engine::MemoryStore store;
  std::unique_ptr<engine::World> world;
  GMain* g = nullptr;
};
