// A small world for the display tests: built from JSON text over the display fixture folder
// (one picture in lists of every size the display classes need, and the six screen templates).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/scripts.h"
#include "platform/scene_library.h"
#include "platform/store.h"

namespace display_test {

inline constexpr float kDt = 1.0f / 60;

class DisplayWorld {
 public:
  explicit DisplayWorld(const std::string& objectsJson = "")
      : lib_(std::make_shared<engine::SceneLibrary>(PA_TEST_DATA "/display", game::ScriptClasses())),
        world_(lib_, engine::Services{&store_}, 7) {
    std::vector<std::string> errors;
    bool ok = world_.LoadSceneText(R"({"objects":[)" + objectsJson + "]}", "test", &errors);
    EXPECT_TRUE(ok);
    for (const auto& e : errors) ADD_FAILURE() << e;
  }
  engine::World& world() { return world_; }
  void Frames(int n, float dt = kDt) {
    for (int i = 0; i < n; ++i) world_.Frame(dt, engine::InputState{});
  }
  // Runs frames for about `seconds` of game time.
  void Run(double seconds, float dt = kDt) { Frames(static_cast<int>(std::lround(seconds / dt)), dt); }
  engine::GameObject& Object(const std::string& name) {
    engine::GameObject* o = world_.FindObject(name);
    if (!o) ADD_FAILURE() << "no object " << name;
    return *o;
  }
  bool Alive(const std::string& name) {
    engine::GameObject* o = world_.FindObject(name);
    return o && !o->destroyRequested();
  }

 private:
  engine::MemoryStore store_;
  std::shared_ptr<engine::SceneLibrary> lib_;
  engine::World world_;
};

// One scene object's JSON.
inline std::string Obj(const std::string& name, const std::string& script, const std::string& textures,
                       const std::string& extra = "") {
  return R"({"name":")" + name + R"(","script":")" + script + R"(","position":[100,100,0],"textures":")" +
         textures + "\"" + extra + "}";
}

}  // namespace display_test
