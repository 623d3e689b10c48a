// Fuzzes the scene and template loader with the game's own script classes and the real scene
// folder, so picture, sound and "@set" references resolve as they do in the game: any text either
// yields a complete object tree or is refused with messages that each name the file and a reason.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/scripts.h"
#include "platform/scene_library.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "scene fuzzer: %s: %s\n", what, detail.c_str());
  std::abort();
}

void CheckSpecs(const std::vector<engine::ObjectSpec>& specs, const engine::AssetCatalog& catalog) {
  for (const auto& s : specs) {
    if (s.name.empty()) Fail("an accepted object has no name", "");
    for (int id : s.textures)
      if (id < 0 || id >= catalog.textureCount()) Fail("a picture id outside the catalogue", s.name);
    if (s.texture < -1 || s.texture >= static_cast<int>(s.textures.size())) Fail("a shown picture outside the list", s.name);
    for (const auto& [slot, id] : s.clips)
      if (id < 0 || id >= catalog.clipCount()) Fail("a clip id outside the catalogue", s.name);
    if (s.script && static_cast<int>(s.textures.size()) < s.script->minTextures) Fail("too few pictures accepted", s.name);
    CheckSpecs(s.children, catalog);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The real scene must itself load cleanly, or every input would be refused for its sets.json.
  engine::SceneLibrary lib(PA_SCENE_DIR, game::ScriptClasses());
  std::vector<std::string> errors;
  lib.Parse(R"({"objects": []})", "empty", &errors);
  for (const auto& e : errors) std::fprintf(stderr, "scene fuzzer: the real scene is broken: %s\n", e.c_str());
  if (!errors.empty()) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::SceneLibrary lib(PA_SCENE_DIR, game::ScriptClasses());
  std::vector<std::string> errors;
  auto specs = lib.Parse(text, "fuzz.json", &errors);
  if (!specs) {
    if (errors.empty()) Fail("a refused scene has no message", "");
    for (const auto& e : errors) {
      if (e.rfind("fuzz.json: ", 0) != 0) Fail("a message does not name the file", e);
      if (e.size() <= 11 || e.ends_with(": ")) Fail("a message gives no reason", e);
    }
    return 0;
  }
  if (!errors.empty()) Fail("an accepted scene came with messages", errors.front());
  CheckSpecs(*specs, lib.catalog());
  return 0;
}
