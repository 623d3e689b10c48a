// A small cabinet for tests of the controls and the card table: a camera plus whatever buttons,
// cards and boxes a test asks for, built from JSON text over the fixture scene in data/panel
// (placeholder pictures and sounds, plain screen templates).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/scripts.h"
#include "platform/scene_library.h"
#include "platform/store.h"

namespace panel {

constexpr float kDt = 1.0f / 16;  // a frame length that float sums hit exactly

// Object JSON, each at its own spot so that clicks find it.
inline std::string Object(const std::string& name, const std::string& script, const std::string& pictures,
                          const std::string& audio, float x, float y, float width = 80, float height = 40) {
  std::string s = R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
                  R"(, 0], "scale": [)" + std::to_string(width) + ", " + std::to_string(height) +
                  R"(, 1], "collider": [1, 1])";
  if (!script.empty()) s += R"(, "script": ")" + script + "\"";
  if (!pictures.empty()) s += R"(, "textures": ")" + pictures + "\"";
  if (!audio.empty()) s += R"(, "audio": )" + audio;
  return s + "}";
}

inline std::string Clips(const std::vector<std::string>& slots) {
  std::string s = "{";
  for (const auto& slot : slots) s += (s.size() > 1 ? ", \"" : "\"") + slot + R"(": "sounds/click.wav")";
  return s + "}";
}

// `fields`: the scene's script fields as JSON, "" for none.
inline std::string Button(const std::string& name, float x, const std::string& pictures = "@panel",
                          const std::string& fields = "") {
  std::string s = Object(name, "SButton", pictures,
                         Clips({"TolvanButton", "TolvanButton2", "Brasko06", "Brasko07", "Brasko10", "TolvanCantPress"}),
                         x, 60);
  if (!fields.empty()) s.insert(s.size() - 1, R"(, "fields": )" + fields);
  return s;
}

inline std::string Card(const std::string& name, float x, float y = 300) {
  return Object(name, "SPoker", "@cards", Clips({"Brasko01", "Brasko02", "Brasko03", "Brasko04", "Brasko05"}), x, y,
                100, 150);
}

inline std::string Box(const std::string& name, float x, float y = 200) {
  return Object(name, "SBox", "@boxes", "", x, y, 100, 30);
}

// A script-less object with a collider: what input sees of a button without its behaviour.
inline std::string Plain(const std::string& name, float x, float y = 60) { return Object(name, "", "", "", x, y); }

inline std::string Core() {
  return R"({"name": "GMain", "script": "GMain", "position": [0, 0, 50], "audio": )" +
         Clips({"Brasko08", "Brasko10", "Brasko11", "TolvanScore"}) + "}";
}

class World {
 public:
  explicit World(const std::vector<std::string>& objects) {
    lib_ = std::make_shared<engine::SceneLibrary>(PA_TEST_DATA "/panel", game::ScriptClasses());
    world_ = std::make_unique<engine::World>(lib_, engine::Services{&store}, 7);
    std::string text = R"({"objects": [{"name": "Cam", "camera": true, "position": [512, 300, -100]})";
    for (const auto& o : objects) text += ",\n" + o;
    text += "]}";
    std::vector<std::string> errors;
    ok_ = world_->LoadSceneText(text, "test", &errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
  }
  bool ok() const { return ok_; }
  engine::World& operator*() { return *world_; }
  engine::World* operator->() { return world_.get(); }

  void Frame(float dt = kDt, const engine::InputState& in = {}) { world_->Frame(dt, in); }
  void Frames(int n, float dt = kDt) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  engine::GameObject& Obj(const std::string& name) {
    engine::GameObject* o = world_->FindObject(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  int Picture(const std::string& name) { return Obj(name).mainTexture(); }
  // The input of a frame with the pointer over `name`, the mouse button going down.
  engine::InputState ClickOn(const std::string& name) {
    engine::InputState in;
    world_->mainCamera()->WorldToScreenPoint(Obj(name).position(), &in.mouseX, &in.mouseY);
    in.mouseDown = in.mouseHeld = true;
    return in;
  }
  engine::Touch TouchOn(const std::string& name, engine::TouchPhase phase = engine::TouchPhase::Began) {
    engine::Touch t;
    t.phase = phase;
    world_->mainCamera()->WorldToScreenPoint(Obj(name).position(), &t.x, &t.y);
    return t;
  }
  void Click(const std::string& name, float dt = kDt) { Frame(dt, ClickOn(name)); }
  // Clips started since the last call, as "object:clip".
  std::vector<std::string> NewSounds() {
    std::vector<std::string> out;
    const auto& all = world_->sounds();
    for (; soundsSeen_ < all.size(); ++soundsSeen_) out.push_back(all[soundsSeen_].object + ":" + all[soundsSeen_].clip);
    return out;
  }

  engine::MemoryStore store;

 private:
  std::shared_ptr<engine::SceneLibrary> lib_;
  std::unique_ptr<engine::World> world_;
  bool ok_ = false;
  size_t soundsSeen_ = 0;
};

}  // namespace panel
