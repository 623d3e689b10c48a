// The scene data of the game: script classes bound by name, the scene and its templates parsed
// and validated from JSON, and the catalogue of pictures and sounds they name.
//
// Loading never half-succeeds: a file either yields a complete object tree or a list of messages
// of the form "FILE: object 'NAME': reason".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine.h"

namespace engine {

// One script class of the game: its factory and what the scene must give its objects.
struct ScriptClass {
  std::string name;
  std::function<std::unique_ptr<Behaviour>()> create;
  int minTextures = 0;
  std::vector<std::string> clips;
  void (*resetStatics)() = nullptr;
  void (*describeStatics)(StateTable&) = nullptr;
};

// Binds a class: T may declare `static constexpr int kTextures`, `static std::vector<std::string>
// Clips()`, `static void ResetStatics()` and `static void DescribeStatics(StateTable&)`.
template <class T>
ScriptClass Script(std::string name) {
  ScriptClass c;
  c.name = std::move(name);
  c.create = [] { return std::make_unique<T>(); };
  if constexpr (requires { T::kTextures; }) c.minTextures = T::kTextures;
  if constexpr (requires { T::Clips(); }) c.clips = T::Clips();
  if constexpr (requires { T::ResetStatics(); }) c.resetStatics = &T::ResetStatics;
  if constexpr (requires(StateTable& t) { T::DescribeStatics(t); }) c.describeStatics = &T::DescribeStatics;
  return c;
}

class ScriptTable {
 public:
  ScriptTable() = default;
  ScriptTable(std::vector<ScriptClass> classes);
  void Add(ScriptClass c);
  const ScriptClass* Find(std::string_view name) const;
  const std::vector<ScriptClass>& classes() const { return classes_; }
  void ResetAllStatics() const;
  void DescribeAllStatics(StateTable& table) const;

 private:
  std::vector<ScriptClass> classes_;
};

// A validated object of the scene or a template, ready to be created.
struct ObjectSpec {
  std::string name;
  const ScriptClass* script = nullptr;
  Vec3 position;
  Vec3 scale{1, 1, 1};
  float collider[2] = {0, 0};
  bool visible = true;
  bool camera = false;
  std::vector<int> textures;  // asset ids
  int texture = -1;
  std::vector<std::pair<std::string, int>> clips;  // slot -> asset id
  nlohmann::json fields = nlohmann::json::object();
  std::vector<ObjectSpec> children;
};

// Script fields backed by the object's JSON "fields".
class JsonFields : public ScriptFields {
 public:
  explicit JsonFields(const nlohmann::json& j) : j_(j) {}
  bool Has(std::string_view name) const override;
  int Int(std::string_view name, int fallback) const override;
  std::string String(std::string_view name, std::string_view fallback) const override;
  std::vector<int> IntList(std::string_view name) const override;

 private:
  const nlohmann::json& j_;
};

class SceneLibrary {
 public:
  // root: the scene folder (holding main.json, Prefabs/, sets.json, textures/, sounds/).
  SceneLibrary(std::string root, ScriptTable scripts);

  const std::string& root() const { return catalog_.root(); }
  const ScriptTable& scripts() const { return scripts_; }
  AssetCatalog& catalog() { return catalog_; }

  // Parses and validates a JSON file relative to the root. Null with errors on failure.
  std::shared_ptr<const std::vector<ObjectSpec>> LoadFile(const std::string& relPath,
                                                          std::vector<std::string>* errors);
  // Same from text already read (fuzzing, tests); `label` names it in messages.
  std::shared_ptr<const std::vector<ObjectSpec>> Parse(std::string_view text, const std::string& label,
                                                       std::vector<std::string>* errors);
  // A template by resource path ("Prefabs/Welcome"), cached until UnloadUnused.
  std::shared_ptr<const std::vector<ObjectSpec>> LoadTemplate(std::string_view resourcePath,
                                                              std::vector<std::string>* errors);
  void DropTemplateCache() { templates_.clear(); }

  // Loads main.json and every template under Prefabs/; every message, none when all is sound.
  std::vector<std::string> CheckAll();

 private:
  bool LoadSets(std::vector<std::string>* errors);

  AssetCatalog catalog_;
  ScriptTable scripts_;
  bool setsLoaded_ = false;
  nlohmann::json sets_ = nlohmann::json::object();
  std::vector<std::pair<std::string, std::shared_ptr<const std::vector<ObjectSpec>>>> templates_;
};

}  // namespace engine
