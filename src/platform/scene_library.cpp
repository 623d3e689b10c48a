// Parsing and validation of the scene and template files.
#include "platform/scene_library.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

// Reads scene and template files into object specs and refuses a file with a mistake in its
// objects. Text is parsed under a nesting limit, then objects are checked and filled in
// recursively, with script names looked up in the script table and asset paths turned into catalog
// ids. Problems are collected rather than thrown, so one pass can report several. Shared picture
// lists are read once, before the first objects that may name them, and templates that load well
// are kept and handed out again.
ScriptTable::ScriptTable(std::vector<ScriptClass> classes) {
  for (auto& c : classes) Add(std::move(c));
}

void ScriptTable::Add(ScriptClass c) { classes_.push_back(std::move(c)); }

// The first class with the name wins if two share it. Object specs keep the returned pointer, so
// the table's entries must outlive them.
const ScriptClass* ScriptTable::Find(std::string_view name) const {
  for (const auto& c : classes_)
    if (c.name == name) return &c;
  return nullptr;
}

// Classes without statics leave the callback empty, and calling an empty one would fail, hence the
// test.
void ScriptTable::ResetAllStatics() const {
  for (const auto& c : classes_)
    if (c.resetStatics) c.resetStatics();
}

void ScriptTable::DescribeAllStatics(StateTable& table) const {
  for (const auto& c : classes_)
    if (c.describeStatics) c.describeStatics(table);
}

bool JsonFields::Has(std::string_view name) const { return j_.contains(name); }

int JsonFields::Int(std::string_view name, int fallback) const {
  auto it = j_.find(name);
  // A number written as 3.0 is a float to the JSON library and gives the fallback, as does a
  // string or a missing field.
  if (it == j_.end() || !it->is_number_integer()) return fallback;
  auto v = it->get<int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return fallback;
  return static_cast<int>(v);
}

std::string JsonFields::String(std::string_view name, std::string_view fallback) const {
  auto it = j_.find(name);
  if (it == j_.end() || !it->is_string()) return std::string(fallback);
  return it->get<std::string>();
}

std::vector<int> JsonFields::IntList(std::string_view name) const {
  std::vector<int> out;
  auto it = j_.find(name);
  if (it == j_.end() || !it->is_array()) return out;
  // A list with anything but 32-bit integers is no list of ints: the script keeps its default.
  for (const auto& v : *it) {
    // The unsigned test catches what the first two miss: 18446744073709551615 read as int64_t
    // becomes -1, which lies inside the int range.
    if (!v.is_number_integer() || v.get<int64_t>() < std::numeric_limits<int>::min() ||
        v.get<int64_t>() > std::numeric_limits<int>::max() || (v.is_number_unsigned() && v.get<uint64_t>() > INT32_MAX))
      return {};
    out.push_back(v.get<int>());
  }
  return out;
}

namespace {

// Gathers the problems of one file under its name. ok() turns false at the first failure and stays
// so, even when the caller passed no error list and the messages are dropped.
class Checker {
 public:
  Checker(const std::string& file, std::vector<std::string>* errors) : file_(file), errors_(errors) {}
  void Fail(const std::string& object, const std::string& reason) {
    ok_ = false;
    if (!errors_) return;
    if (object.empty())
      errors_->push_back(file_ + ": " + reason);
    else
      errors_->push_back(file_ + ": object '" + object + "': " + reason);
  }
  bool ok() const { return ok_; }

 private:
  std::string file_;
  std::vector<std::string>* errors_;
  bool ok_ = true;
};

// Needs exactly n finite numbers within 1e7 of zero. Values are written as they pass, so a failure
// at the third leaves the first two in out; callers record the failure and the file is refused.
// Callers pass the address of x, which relies on y and z following it as floats.
bool ReadNumbers(const json& j, size_t n, float* out) {
  if (!j.is_array() || j.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (!j[i].is_number()) return false;
    double v = j[i].get<double>();
    if (!std::isfinite(v) || std::abs(v) > 1e7) return false;
    out[i] = static_cast<float>(v);
  }
  return true;
}

bool ReadFile(const fs::path& p, std::string* out, std::string* reason) {
  std::error_code ec;
  // A folder is no regular file, so it also ends here, and the error_code form reports trouble
  // without throwing.
  if (!fs::is_regular_file(p, ec)) {
    *reason = "file not found";
    return false;
  }
  std::ifstream in(p, std::ios::binary);
  if (!in) {
    *reason = "cannot be read";
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  *out = ss.str();
  return true;
}

// Asset paths stay inside the scene folder: no absolute paths, no "..".
bool SafeRelative(const std::string& rel) {
  if (rel.empty() || rel.front() == '/' || rel.find('\\') != std::string::npos) return false;
  // Compares whole path parts, so a..b.png passes while a/../b.png is refused.
  for (const auto& part : fs::path(rel))
    if (part == "..") return false;
  return true;
}

// The root object is at depth 0, and an object at depth 32 may not have a children key, not even
// with an empty list.
constexpr int kMaxDepth = 32;

// Far deeper than any scene needs (32 levels of children are about 66 levels of JSON), and shallow
// enough that copying the kept values (script fields) never runs out of stack.
constexpr int kMaxJsonDepth = 256;

// Parses JSON text, refusing text nested beyond kMaxJsonDepth without building it.
json ParseBounded(std::string_view text, bool* tooDeep) {
  *tooDeep = false;
  // The library calls this for each parse event. Depth 256 passes and 257 sets the flag, after
  // which it answers false to everything, so later values are discarded instead of kept.
  json::parser_callback_t limit = [tooDeep](int depth, json::parse_event_t, json&) {
    if (depth > kMaxJsonDepth) *tooDeep = true;
    return !*tooDeep;
  };
  // The last argument turns exceptions off: bad syntax gives a discarded value. Text nested too
  // deeply gives one as well, so callers test tooDeep first to choose the right message.
  json j = json::parse(text.begin(), text.end(), limit, false);
  return *tooDeep ? json(json::value_t::discarded) : j;
}

}  // namespace

SceneLibrary::SceneLibrary(std::string root, ScriptTable scripts)
    : catalog_(std::move(root)), scripts_(std::move(scripts)) {}

bool SceneLibrary::LoadSets(std::vector<std::string>* errors) {
  if (setsLoaded_) return true;
  // Set before the file is read, so there is one attempt per library. A failure goes to the first
  // caller's error list, and later calls return true without reading again.
  setsLoaded_ = true;
  fs::path p = fs::path(root()) / "sets.json";
  std::error_code ec;
  if (!fs::exists(p, ec)) return true;  // a scene without shared picture lists
  std::string text, reason;
  Checker check("sets.json", errors);
  if (!ReadFile(p, &text, &reason)) {
    check.Fail("", reason);
    return false;
  }
  bool tooDeep;
  json j = ParseBounded(text, &tooDeep);
  if (tooDeep) {
    check.Fail("", "nested more than " + std::to_string(kMaxJsonDepth) + " levels deep");
    return false;
  }
  if (j.is_discarded() || !j.is_object()) {
    check.Fail("", "not a JSON object of picture lists");
    return false;
  }
  for (auto& [name, list] : j.items()) {
    bool good = list.is_array() && std::all_of(list.begin(), list.end(), [](const json& v) { return v.is_string(); });
    if (!good) check.Fail("", "set '" + name + "' is not a list of paths");
  }
  // All or nothing: one bad list keeps the whole file out of sets_, though each bad list has been
  // reported by then.
  if (check.ok()) sets_ = std::move(j);
  return check.ok();
}

namespace {

// Borrowed pointers shared by the recursive calls. They point at the library's members and a local
// of Parse, so a context must not outlive that call.
struct ParseContext {
  SceneLibrary* lib;
  const json* sets;
  Checker* check;
  AssetCatalog* catalog;
  const ScriptTable* scripts;
};

bool AssetExists(const std::string& root, const std::string& rel) {
  std::error_code ec;
  return fs::is_regular_file(fs::path(root) / rel, ec);
}

// Fills one spec from its JSON entry, then calls itself for the children. Only an entry that is no
// object or has no name stops early, since later messages need the name; other mistakes are
// recorded and checking goes on. The spec may thus be half filled, which is harmless because Parse
// then returns null.
void ParseObject(const json& j, ParseContext& cx, int depth, ObjectSpec* out) {
  if (!j.is_object()) {
    cx.check->Fail("", "an object entry is not a JSON object");
    return;
  }
  auto name = j.find("name");
  if (name == j.end() || !name->is_string() || name->get<std::string>().empty()) {
    cx.check->Fail("", "an object has no name");
    return;
  }
  out->name = name->get<std::string>();
  const std::string& n = out->name;
  static const char* kKeys[] = {"name", "script", "position", "scale", "collider", "visible", "textures",
                                "texture", "audio", "fields", "camera", "children"};
  for (auto& [key, value] : j.items()) {
    (void)value;
    // A misspelt key would otherwise be ignored and its setting silently lost.
    if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) cx.check->Fail(n, "unknown key '" + key + "'");
  }

  if (auto s = j.find("script"); s != j.end()) {
    if (!s->is_string())
      cx.check->Fail(n, "'script' must be a class name");
    else if (!(out->script = cx.scripts->Find(s->get<std::string>())))
      cx.check->Fail(n, "unknown script class '" + s->get<std::string>() + "'");
  }
  auto pos = j.find("position");
  // Position is the one setting an object must have besides its name; the others keep the spec's
  // defaults when absent.
  if (pos == j.end() || !ReadNumbers(*pos, 3, &out->position.x))
    cx.check->Fail(n, "'position' must be [x, y, z]");
  if (auto s = j.find("scale"); s != j.end() && !ReadNumbers(*s, 3, &out->scale.x))
    cx.check->Fail(n, "'scale' must be [x, y, z]");
  if (auto c = j.find("collider"); c != j.end()) {
    if (!ReadNumbers(*c, 2, out->collider) || out->collider[0] <= 0 || out->collider[1] <= 0)
      cx.check->Fail(n, "'collider' must be [width, height] above 0");
  }
  if (auto v = j.find("visible"); v != j.end()) {
    if (!v->is_boolean()) cx.check->Fail(n, "'visible' must be true or false");
    else out->visible = v->get<bool>();
  }
  if (auto v = j.find("camera"); v != j.end()) {
    if (!v->is_boolean()) cx.check->Fail(n, "'camera' must be true or false");
    else out->camera = v->get<bool>();
  }

  // Pictures: a list of paths or "@set".
  const json* list = nullptr;
  if (auto t = j.find("textures"); t != j.end()) {
    if (t->is_string()) {
      std::string set = t->get<std::string>();
      // The size test refuses a lone @, which has no set name after it.
      if (set.size() < 2 || set[0] != '@' || !cx.sets->contains(set.substr(1)))
        cx.check->Fail(n, "'textures' names no picture set '" + set + "'");
      else
        list = &(*cx.sets)[set.substr(1)];
    } else if (t->is_array()) {
      list = &*t;
    } else {
      cx.check->Fail(n, "'textures' must be a list of paths or \"@set\"");
    }
  }
  if (list) {
    for (const auto& p : *list) {
      if (!p.is_string() || !SafeRelative(p.get<std::string>())) {
        cx.check->Fail(n, "a picture path is not a relative path inside the scene folder");
        continue;
      }
      std::string rel = p.get<std::string>();
      // A missing picture is reported but still gets its id, so the count and the index check
      // below don't add follow-on errors for it.
      if (!AssetExists(cx.catalog->root(), rel)) cx.check->Fail(n, "picture '" + rel + "' not found");
      out->textures.push_back(cx.catalog->TextureId(rel));
    }
  }
  // Shows the first picture by default, or -1 for none. An explicit null also gives -1, even when
  // there are textures.
  out->texture = out->textures.empty() ? -1 : 0;
  if (auto t = j.find("texture"); t != j.end()) {
    if (t->is_null())
      out->texture = -1;
    else if (!t->is_number_integer() || t->get<int64_t>() < 0 || t->get<int64_t>() >= static_cast<int64_t>(out->textures.size()))
      cx.check->Fail(n, "'texture' must index its textures");
    else
      out->texture = t->get<int>();
  }

  if (auto a = j.find("audio"); a != j.end()) {
    if (!a->is_object()) {
      cx.check->Fail(n, "'audio' must map clip slots to sound files");
    } else {
      for (auto& [slot, path] : a->items()) {
        if (!path.is_string() || !SafeRelative(path.get<std::string>())) {
          cx.check->Fail(n, "clip slot '" + slot + "' is not a relative path inside the scene folder");
          continue;
        }
        std::string rel = path.get<std::string>();
        if (!AssetExists(cx.catalog->root(), rel)) cx.check->Fail(n, "sound '" + rel + "' not found");
        out->clips.emplace_back(slot, cx.catalog->ClipId(rel));
      }
    }
  }
  if (auto f = j.find("fields"); f != j.end()) {
    if (!f->is_object()) cx.check->Fail(n, "'fields' must be an object");
    else out->fields = *f;
  }

  // Checked last among the object's own settings, because the script's demands are compared with
  // the textures and clips gathered above.
  if (out->script) {
    int have = static_cast<int>(out->textures.size());
    if (have < out->script->minTextures)
      cx.check->Fail(n, "script " + out->script->name + " needs " + std::to_string(out->script->minTextures) +
                            " textures, has " + std::to_string(have));
    for (const auto& slot : out->script->clips) {
      bool found = std::any_of(out->clips.begin(), out->clips.end(), [&](const auto& c) { return c.first == slot; });
      if (!found) cx.check->Fail(n, "script " + out->script->name + " needs clip slot '" + slot + "'");
    }
  }

  if (auto c = j.find("children"); c != j.end()) {
    if (!c->is_array()) {
      cx.check->Fail(n, "'children' must be a list of objects");
    } else if (depth >= kMaxDepth) {
      cx.check->Fail(n, "objects nested too deeply");
    } else {
      for (const auto& child : *c) {
        out->children.emplace_back();
        // The reference to the new child stays valid during the call, which adds only to that
        // child's own list.
        ParseObject(child, cx, depth + 1, &out->children.back());
      }
    }
  }
}

}  // namespace

// Returns the specs only if no check failed; a missing picture or sound is enough to give null.
// The label is the file name put in front of the messages.
std::shared_ptr<const std::vector<ObjectSpec>> SceneLibrary::Parse(std::string_view text, const std::string& label,
                                                                   std::vector<std::string>* errors) {
  Checker check(label, errors);
  // Must run before any object is parsed, since textures may name a set. The result isn't tested:
  // an object that names a set which didn't load fails by itself.
  LoadSets(errors);
  bool tooDeep;
  json j = ParseBounded(text, &tooDeep);
  if (tooDeep) {
    check.Fail("", "nested more than " + std::to_string(kMaxJsonDepth) + " levels deep");
    return nullptr;
  }
  if (j.is_discarded()) {
    check.Fail("", "not valid JSON");
    return nullptr;
  }
  auto objects = j.is_object() ? j.find("objects") : j.end();
  // The object test comes first, so objects is looked at only when it came from a real lookup.
  if (!j.is_object() || objects == j.end() || !objects->is_array()) {
    check.Fail("", "must be a JSON object with an \"objects\" list");
    return nullptr;
  }
  auto out = std::make_shared<std::vector<ObjectSpec>>();
  ParseContext cx{this, &sets_, &check, &catalog_, &scripts_};
  for (const auto& o : *objects) {
    out->emplace_back();
    ParseObject(o, cx, 0, &out->back());
  }
  if (!check.ok()) return nullptr;
  return out;
}

std::shared_ptr<const std::vector<ObjectSpec>> SceneLibrary::LoadFile(const std::string& relPath,
                                                                      std::vector<std::string>* errors) {
  std::string text, reason;
  if (!SafeRelative(relPath) || !ReadFile(fs::path(root()) / relPath, &text, &reason)) {
    // ReadFile gives a reason for each failure, so an empty one means the path itself was refused
    // before any reading.
    if (errors) errors->push_back(relPath + ": " + (reason.empty() ? "not a path inside the scene folder" : reason));
    return nullptr;
  }
  return Parse(text, relPath, errors);
}

std::shared_ptr<const std::vector<ObjectSpec>> SceneLibrary::LoadTemplate(std::string_view resourcePath,
                                                                          std::vector<std::string>* errors) {
  // Keyed by the resource path without .json. A hit shares the same specs with each caller.
  // Failures aren't kept, so a broken template is read and reported again on the next request.
  for (const auto& [path, specs] : templates_)
    if (path == resourcePath) return specs;
  std::string file = std::string(resourcePath) + ".json";
  auto specs = LoadFile(file, errors);
  if (!specs) return nullptr;
  // Zero roots are refused as well as two or more, so callers can take the first element without a
  // test.
  if (specs->size() != 1) {
    if (errors) errors->push_back(file + ": a template holds exactly one root object, this one has " +
                                  std::to_string(specs->size()));
    return nullptr;
  }
  templates_.emplace_back(std::string(resourcePath), specs);
  return specs;
}

std::vector<std::string> SceneLibrary::CheckAll() {
  std::vector<std::string> errors;
  LoadFile("main.json", &errors);
  std::error_code ec;
  fs::path prefabs = fs::path(root()) / "Prefabs";
  std::vector<std::string> names;
  // With the error_code form, a missing Prefabs folder gives an empty loop instead of an
  // exception.
  for (const auto& e : fs::directory_iterator(prefabs, ec))
    if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
  // Directory order is unspecified, so sorting keeps the messages in the same order from run to
  // run.
  std::sort(names.begin(), names.end());
  for (const auto& name : names) LoadTemplate("Prefabs/" + name, &errors);
  return errors;
}

}  // namespace engine
