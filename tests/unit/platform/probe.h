// Test scripts that write every handler call into one journal, so tests can check the order in
// which the engine calls them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <optional>
#include <sstream>

#include "platform/headless/runner.h"
#include "platform/scene_library.h"
#include "platform/store.h"

namespace probe {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// Per object: what to do on its next per-frame pass ("create", "destroy", "destroy-material").
class Probe : public engine::Behaviour {
 public:
  static inline int Frames = 0;  // per-frame calls of every probe
  static void ResetStatics() { Frames = 0; }
  static void DescribeStatics(engine::StateTable& t) { t.Int("Probe.Frames", &Frames); }
  void OnLoad() override { Note("load"); }
  void OnCreate() override { Note("create"); }
  void OnFrame() override {
    ++Frames;
    Note("frame");
    if (createOnFrame) {
      createOnFrame = false;
      made = world().CreateFromTemplate("Prefabs/Thing");
    }
    if (destroyOnFrame) world().Destroy(&gameObject());
  }
  void OnClick() override { Note("click"); }
  void Note(const std::string& what) { Journal().push_back(gameObject().name() + ":" + what); }
  bool createOnFrame = false;
  bool destroyOnFrame = false;
  engine::GameObject* made = nullptr;
};

// Quits the game once the probes have run `quitAfter` per-frame passes.
class Quitter : public engine::Behaviour {
 public:
  static inline int Seen = 0;
  static void ResetStatics() { Seen = 0; }
  static void DescribeStatics(engine::StateTable& t) { t.Int("Quitter.Seen", &Seen); }
  void Configure(const engine::ScriptFields& f) override { quitAfter_ = f.Int("quitAfter", 1000); }
  void OnFrame() override {
    Seen = Probe::Frames;
    if (Probe::Frames >= quitAfter_) world().Quit();
  }

 private:
  int quitAfter_ = 0;
};

inline engine::ScriptTable Scripts() {
  return engine::ScriptTable(std::vector<engine::ScriptClass>{engine::Script<Probe>("Probe"), engine::Script<Quitter>("Quitter")});
}

inline std::shared_ptr<engine::SceneLibrary> Library(const std::string& dir = PA_TEST_DATA "/minimal") {
  return std::make_shared<engine::SceneLibrary>(dir, Scripts());
}

// A world over the minimal fixture scene, statics fresh.
struct Fixture {
  Fixture() {
    Journal().clear();
    Scripts().ResetAllStatics();
  }
  engine::MemoryStore store;
  std::shared_ptr<engine::SceneLibrary> library = Library();
  engine::World world{library, engine::Services{&store}, 1};
  void Frame(const engine::InputState& in = {}) { world.Frame(1.0f / 60, in); }
  Probe* ProbeOf(const std::string& name) { return world.FindObject(name)->GetScript<Probe>(); }
};

// A headless runner over a fixture scene, keeping what it prints for the test.
struct RunnerFixture {
  static engine::LaunchOptions Options(std::optional<uint64_t> seed, const std::string& dir) {
    Journal().clear();
    engine::LaunchOptions o;
    o.sceneDir = dir;
    o.seed = seed;
    return o;
  }
  explicit RunnerFixture(std::optional<uint64_t> seed = 3, const std::string& dir = PA_TEST_DATA "/minimal")
      : runner(Options(seed, dir), scripts, out, err) {}
  std::ostringstream out, err;
  engine::ScriptTable scripts = Scripts();
  engine::HeadlessRunner runner;
};

}  // namespace probe
