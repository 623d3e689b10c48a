// Snapshots of the running game and access to named state.
#include "platform/snapshot.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/ads/ad_service.h"

namespace engine {

namespace {

// "Class.Field" or "Class.Field[i]".
bool Resolve(const StateTable& table, const std::string& ref, const StateTable::Entry** entry, int* index,
             std::string* error) {
  std::string name = ref;
  *index = 0;
  bool indexed = false;
  // For "SBox.Mode[3]" the bracket is at 9, so b and e enclose just "3" and the name becomes
  // "SBox.Mode". A name without a bracket keeps index 0.
  if (auto open = ref.find('['); open != std::string::npos) {
    if (ref.back() != ']') return *error = "'" + ref + "' is not Class.Field or Class.Field[index]", false;
    const char* b = ref.data() + open + 1;
    const char* e = ref.data() + ref.size() - 1;
    auto [p, ec] = std::from_chars(b, e, *index);
    // The p != e test refuses trailing characters such as "3x"; an empty pair of brackets fails in
    // from_chars itself.
    if (ec != std::errc() || p != e || *index < 0) return *error = "bad index in '" + ref + "'", false;
    name = ref.substr(0, open);
    indexed = true;
  }
  *entry = table.Find(name);
  if (!*entry) return *error = "no state field '" + name + "'", false;
  // Text fields are refused here, so the read and write functions need to tell only Int from
  // Float.
  if ((*entry)->kind == StateTable::Entry::Kind::String) return *error = "'" + name + "' is not a number", false;
  if (!indexed && (*entry)->count != 1) return *error = "'" + name + "' is a list: give an index", false;
  if (*index >= (*entry)->count)
    return *error = "index " + std::to_string(*index) + " is outside '" + name + "' (" +
                    std::to_string((*entry)->count) + " entries)", false;
  return true;
}

// A single value becomes a plain JSON value and any other count an array, so a list with no
// entries gives an empty array.
nlohmann::json EntryJson(const StateTable::Entry& e) {
  auto one = [&](int i) -> nlohmann::json {
    switch (e.kind) {
      case StateTable::Entry::Kind::Int: return static_cast<const int*>(e.data)[i];
      case StateTable::Entry::Kind::Float: return static_cast<const float*>(e.data)[i];
      case StateTable::Entry::Kind::String: return *static_cast<const std::string*>(e.data);
    }
    return nullptr;
  };
  if (e.count == 1) return one(0);
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < e.count; ++i) list.push_back(one(i));
  return list;
}

}  // namespace

bool ReadStateValue(const StateTable& table, const std::string& ref, double* value, std::string* error) {
  const StateTable::Entry* e;
  int i;
  if (!Resolve(table, ref, &e, &i, error)) return false;
  *value = e->kind == StateTable::Entry::Kind::Int ? static_cast<const int*>(e->data)[i]
                                                   : static_cast<const float*>(e->data)[i];
  return true;
}

// The table is const but its entries point at the live variables, so the write changes the running
// game at once.
bool WriteStateValue(const StateTable& table, const std::string& ref, double value, std::string* error) {
  const StateTable::Entry* e;
  int i;
  if (!Resolve(table, ref, &e, &i, error)) return false;
  if (e->kind == StateTable::Entry::Kind::Int) {
    // The test is negated so that NaN, which fails both comparisons, is refused as well. 2.9
    // passes and is stored as 2; 2147483648 is refused.
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()))
      return *error = "value is outside the 32-bit range", false;
    static_cast<int*>(e->data)[i] = static_cast<int>(value);
  } else {
    static_cast<float*>(e->data)[i] = static_cast<float>(value);
  }
  return true;
}

// Each call moves soundsSeen_ forward, so taking a snapshot has a side effect. Keep one
// Snapshotter for one world, since the mark is an index into that world's sound list.
nlohmann::json Snapshotter::Take(World& world, double time) {
  using nlohmann::json;
  json j;
  j["frame"] = world.frameCount();
  j["time"] = time;
  json state = json::object();
  const StateTable table = world.State();
  for (const auto& [name, entry] : table.entries()) state[name] = EntryJson(entry);
  j["state"] = std::move(state);
  json objects = json::array();
  for (const GameObject* o : world.objects()) {
    json ob;
    ob["name"] = o->name();
    ob["visible"] = o->rendererEnabled() && !o->materialDestroyed();
    // A negative texture index means no picture, as after DestroyMaterial, and is written as null.
    ob["texture"] = o->mainTexture() >= 0 ? json(o->mainTexture()) : json(nullptr);
    ob["x"] = o->position().x;
    ob["y"] = o->position().y;
    ob["z"] = o->position().z;
    ob["scaleX"] = o->localScale().x;
    objects.push_back(std::move(ob));
  }
  j["objects"] = std::move(objects);
  json sounds = json::array();
  const auto& all = world.sounds();
  // With five sounds logged and soundsSeen_ at 3, this lists entries 3 and 4, and the mark then
  // becomes 5.
  for (size_t i = soundsSeen_; i < all.size(); ++i)
    sounds.push_back({{"object", all[i].object}, {"clip", all[i].clip}, {"frame", all[i].frame}});
  soundsSeen_ = all.size();
  j["sounds"] = std::move(sounds);
  // Unlike the sounds, the log is written in full every time.
  j["log"] = world.logLines();
  json store = json::object();
  if (world.services().store)
    for (const auto& [k, v] : world.services().store->Entries()) store[k] = v;
  j["store"] = std::move(store);
  j["quit"] = world.quitRequested();
  // Without an ad service the same two keys are still present, so a reader need not test for them.
  j["ads"] = world.ads() ? world.ads()->Describe() : json{{"banner", "none"}, {"interstitial", "none"}};
  return j;
}

}  // namespace engine
