// The scene runtime shared by every backend: object lifetime, the frame order the scripts rely on
// (load handlers at once, creation handlers before the next per-frame pass, clicks before the
// per-frame handlers, destruction at the end of the frame), ray casts and the script services.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/ads/ad_service.h"
#include "platform/scene_library.h"

namespace engine {

// ---- small pieces ----

const StateTable::Entry* StateTable::Find(std::string_view name) const {
  auto it = entries_.find(std::string(name));
  return it == entries_.end() ? nullptr : &it->second;
}

// The id is the list size before the insert, so ids run 0, 1, 2 in order of first use and double
// as indexes into textures_. A path seen before returns its old id and adds nothing.
int AssetCatalog::TextureId(const std::string& relPath) {
  auto [it, fresh] = textureIds_.try_emplace(relPath, static_cast<int>(textures_.size()));
  if (fresh) textures_.push_back(relPath);
  return it->second;
}

int AssetCatalog::ClipId(const std::string& relPath) {
  auto [it, fresh] = clipIds_.try_emplace(relPath, static_cast<int>(clips_.size()));
  if (fresh) clips_.push_back(relPath);
  return it->second;
}

// Stretches one seed over the four state words with SplitMix64 steps. The seed advances for each
// word, so the words differ even for seed 0; the generator in Next would be stuck on a state of
// all zeros.
void Random::Seed(uint64_t seed) {
  for (uint64_t& word : s_) {
    uint64_t z = (seed += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    word = z ^ (z >> 31);
  }
}

// This is the xoshiro256** step. The result and t are taken from s_[1] before the state is mixed,
// and the order of the updates matters: changing it changes every sequence a seed produces.
uint64_t Random::Next() {
  auto rotl = [](uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

namespace {
__extension__ typedef unsigned __int128 Wide;
}  // namespace

// Both ends are included and may come in either order. For 1 and 6 the span is 6, the high word is
// 0 to 5, and adding a gives 1 to 6. The 64-bit arithmetic keeps the full int range from
// overflowing.
int Random::Range(int a, int b) {
  if (b < a) std::swap(a, b);
  // The high word of random x span is uniform once the few low words that would favour some
  // values are rejected; the division runs only in that rare case.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
  Wide m = static_cast<Wide>(Next()) * span;
  uint64_t low = static_cast<uint64_t>(m);
  if (low < span) {
    // This is 2^64 modulo span, computed without needing 2^64 itself. For span 6 it is 4, so draws
    // whose low word is 0 to 3 are repeated.
    const uint64_t threshold = (0 - span) % span;
    while (low < threshold) {
      m = static_cast<Wide>(Next()) * span;
      low = static_cast<uint64_t>(m);
    }
  }
  return static_cast<int>(a + static_cast<int64_t>(m >> 64));
}

// Screen y grows downwards and world y upwards, hence the minus sign on w. The middle of the
// viewport gives u = w = 0.5, which is the camera's own position; a viewport without width or
// height falls back to that middle.
Ray Camera::ScreenPointToRay(float sx, float sy) const {
  const Viewport& v = world_.viewport();
  Vec3 c = owner_.position();
  float u = v.width > 0 ? (sx - v.x) / v.width : 0.5f;
  float w = v.height > 0 ? (sy - v.y) / v.height : 0.5f;
  Ray r;
  r.origin = {c.x - kDesignWidth / 2 + u * kDesignWidth, c.y + kDesignHeight / 2 - w * kDesignHeight, c.z};
  r.direction = {0, 0, 1};
  return r;
}

// The inverse of ScreenPointToRay for x and y; depth plays no part, as the view has no
// perspective.
void Camera::WorldToScreenPoint(Vec3 p, float* sx, float* sy) const {
  const Viewport& v = world_.viewport();
  Vec3 c = owner_.position();
  *sx = v.x + (p.x - (c.x - kDesignWidth / 2)) / kDesignWidth * v.width;
  *sy = v.y + ((c.y + kDesignHeight / 2) - p.y) / kDesignHeight * v.height;
}

// An unknown slot clears the clip, so a later Play does nothing instead of repeating the previous
// sound.
void AudioSource::SetClip(std::string_view slot) {
  clip_ = owner_.ClipId(slot) >= 0 ? std::string(slot) : std::string();
}

// The sound is recorded before the audio output is consulted, so snapshots list it even in a run
// without one.
void AudioSource::Play() {
  if (clip_.empty()) return;
  world_.sounds_.push_back({owner_.name(), clip_, world_.frameCount()});
  if (auto* out = world_.services().audio) out->Play(owner_.id(), owner_.ClipId(clip_), loop_);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (auto* out = world_.services().audio) out->SetLoop(owner_.id(), loop);
}

bool AudioSource::IsPlaying() const {
  auto* out = world_.services().audio;
  return out && out->IsPlaying(owner_.id());
}

GameObject::GameObject(World& world, int id, std::string name)
    : world_(world), id_(id), name_(std::move(name)), audio_(*this, world) {}

GameObject::~GameObject() {
  if (auto* out = world_.services().audio) out->Stop(id_);
}

// A bad index keeps the current picture and warns once per object, so a script repeating it each
// frame does not flood stderr.
void GameObject::SetMainTexture(int index) {
  if (index >= 0 && index < textureCount()) {
    mainTexture_ = index;
    return;
  }
  if (!textureWarned_) {
    textureWarned_ = true;
    std::fprintf(stderr, "poker-arcade: object '%s' has no picture %d (it has %d); picture kept\n", name_.c_str(),
                 index, textureCount());
  }
}

void GameObject::DestroyMaterial() {
  materialDestroyed_ = true;
  textures_.clear();
  mainTexture_ = -1;
}

void GameObject::Translate(Vec3 d) {
  position_.x += d.x;
  position_.y += d.y;
  position_.z += d.z;
}

int GameObject::ClipId(std::string_view slot) const {
  auto it = clips_.find(slot);
  return it == clips_.end() ? -1 : it->second;
}

// ---- the world ----

World::World(std::shared_ptr<SceneLibrary> library, Services services, uint64_t seed)
    : library_(std::move(library)), services_(services), random_(seed) {}

// Each object's destructor asks the world for its audio output, so the objects are released here,
// while the world's members still exist. The raw pointers in order_ go first.
World::~World() {
  order_.clear();
  owned_.clear();
}

AssetCatalog& World::catalog() { return library_->catalog(); }

bool World::isDebugBuild() const {
  if (debugBuildOverride_) return *debugBuildOverride_;
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

void World::Log(std::string_view line) {
  // The line is kept whether or not it is echoed. The echo passes an explicit length because a
  // string_view need not end in a null character.
  log_.emplace_back(line);
  // Echoed on stderr, like a debug console: stdout belongs to the runner's snapshots.
  if (logEcho_) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

// owned_ controls lifetime, while order_ holds raw pointers in creation order, which is also the
// order of the per-frame pass and of name searches.
GameObject* World::NewObject(std::string name) {
  owned_.push_back(std::make_unique<GameObject>(*this, nextId_++, std::move(name)));
  order_.push_back(owned_.back().get());
  return order_.back();
}

// Builds the objects of a validated tree; load handlers run once the whole tree exists, so a
// script may look at its children.
class SceneBuilder {
 public:
  // Adds an object before its children, depth first, so made lists parents first and load handlers
  // run in that order. A child's position is copied as given; the parent's is not added.
  static GameObject* Build(World& w, const ObjectSpec& spec, GameObject* parent, std::vector<GameObject*>* made) {
    GameObject* o = w.NewObject(spec.name);
    o->parent_ = parent;
    if (parent) parent->children_.push_back(o);
    o->position_ = spec.position;
    o->localScale_ = spec.scale;
    o->collider_[0] = spec.collider[0];
    o->collider_[1] = spec.collider[1];
    o->rendererEnabled_ = spec.visible;
    o->textures_ = spec.textures;
    o->mainTexture_ = spec.texture;
    for (const auto& [slot, id] : spec.clips) o->clips_[slot] = id;
    if (spec.camera) o->camera_ = std::make_unique<Camera>(*o, w);
    if (spec.script) {
      auto script = spec.script->create();
      script->object_ = o;
      script->world_ = &w;
      script->Configure(JsonFields(spec.fields));
      o->scripts_.push_back(std::move(script));
    }
    made->push_back(o);
    for (const auto& child : spec.children) Build(w, child, o, made);
    return o;
  }
};

void World::RunLoadHandlers(const std::vector<GameObject*>& created) {
  // A load handler may destroy its own object (a second advert controller does): the object
  // outlives the handlers and, between frames, goes once they have all run.
  ++loading_;
  for (GameObject* o : created) {
    pendingCreate_.push_back(o);
    for (size_t i = 0; i < o->scripts_.size(); ++i) o->scripts_[i]->OnLoad();
  }
  --loading_;
}

void World::SweepBetweenFrames() {
  // Between frames there is no end of frame to wait for.
  if (BetweenFrames()) RemoveDestroyed();
}

void World::BuildAll(const std::vector<ObjectSpec>& specs) {
  std::vector<GameObject*> made;
  for (const auto& spec : specs) SceneBuilder::Build(*this, spec, nullptr, &made);
  RunLoadHandlers(made);
  SweepBetweenFrames();
}

// The file is loaded and checked before any object is built, so a failure leaves the world as it
// was.
bool World::LoadScene(const std::string& file, std::vector<std::string>* errors) {
  auto specs = library_->LoadFile(file, errors);
  if (specs) BuildAll(*specs);
  return specs != nullptr;
}

bool World::LoadSceneText(std::string_view json, const std::string& label, std::vector<std::string>* errors) {
  auto specs = library_->Parse(json, label, errors);
  if (specs) BuildAll(*specs);
  return specs != nullptr;
}

bool World::ChangeScene(const std::string& file, std::vector<std::string>* errors) {
  // The new scene is loaded before the old one is marked, so an unreadable file leaves the current
  // scene running. During a frame the old objects stay until its end, beside the new ones.
  auto specs = library_->LoadFile(file, errors);
  if (!specs) return false;
  for (GameObject* o : order_)
    if (!o->keep_ && !(o->parent_ && o->parent_->keep_)) MarkDestroyed(o);
  SweepBetweenFrames();
  BuildAll(*specs);
  return true;
}

GameObject* World::CreateFromTemplate(std::string_view resourcePath) {
  std::vector<std::string> errors;
  auto specs = library_->LoadTemplate(resourcePath, &errors);
  if (!specs) {
    for (const auto& e : errors) std::fprintf(stderr, "poker-arcade: %s\n", e.c_str());
    return nullptr;
  }
  std::vector<GameObject*> made;
  GameObject* root = SceneBuilder::Build(*this, specs->front(), nullptr, &made);
  RunLoadHandlers(made);
  // The sweep below would free a root marked for destruction, so the flag is read first and the
  // caller gets null. Within a frame the marked root is still returned and lives until the frame
  // ends.
  if (root->destroyRequested_ && BetweenFrames()) root = nullptr;  // it destroyed itself on load
  SweepBetweenFrames();
  return root;
}

void World::Destroy(GameObject* object) {
  MarkDestroyed(object);
  SweepBetweenFrames();
}

// Only sets flags, so it can be called from a running handler. The whole subtree is marked, which
// leaves no child pointing at a freed parent; searches, ray casts and camera lookup skip marked
// objects at once.
void World::MarkDestroyed(GameObject* object) {
  if (!object || object->destroyRequested_) return;
  object->destroyRequested_ = true;
  for (GameObject* c : object->children_) MarkDestroyed(c);
}

GameObject* World::FindObject(std::string_view name) const {
  for (GameObject* o : order_)
    if (!o->destroyRequested_ && o->name() == name) return o;
  return nullptr;
}

Camera* World::mainCamera() const {
  for (GameObject* o : order_)
    if (o->camera_ && !o->destroyRequested_) return o->camera_.get();
  return nullptr;
}

// The ray runs straight along z, so depth is a difference in z and the rest is a rectangle test
// around the object's centre. A collider 3 wide at scale 2 reaches 3 units to each side, edges
// included; a negative scale counts by its size.
GameObject* World::Raycast(const Ray& ray, float maxDistance) const {
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (GameObject* o : order_) {
    if (!o->hasCollider() || o->destroyRequested_) continue;
    float distance = o->position_.z - ray.origin.z;
    if (distance < 0 || distance > maxDistance) continue;
    float halfW = std::abs(o->localScale_.x) * o->collider_[0] / 2;
    float halfH = std::abs(o->localScale_.y) * o->collider_[1] / 2;
    if (std::abs(ray.origin.x - o->position_.x) > halfW || std::abs(ray.origin.y - o->position_.y) > halfH) continue;
    // Equal depth: the later object is drawn in front, so it takes the hit.
    if (distance <= bestDistance) {
      bestDistance = distance;
      best = o;
    }
  }
  return best;
}

void World::RunPendingCreates() {
  // Creation handlers may create further objects; theirs run in this pass too.
  for (size_t i = 0; i < pendingCreate_.size(); ++i) {
    GameObject* o = pendingCreate_[i];
    // Setting created_ now lets the object take part in this same frame's OnFrame pass.
    o->created_ = true;
    if (o->destroyRequested_) continue;
    for (size_t s = 0; s < o->scripts_.size(); ++s) o->scripts_[s]->OnCreate();
  }
  pendingCreate_.clear();
}

// Only the nearest object hit gets the click, with all its scripts; nothing is passed on to
// objects behind it.
void World::DispatchClick() {
  if (!input_.mouseDown) return;
  Camera* cam = mainCamera();
  if (!cam) return;
  GameObject* hit = Raycast(cam->ScreenPointToRay(input_.mouseX, input_.mouseY), std::numeric_limits<float>::infinity());
  if (!hit) return;
  for (size_t s = 0; s < hit->scripts_.size(); ++s) hit->scripts_[s]->OnClick();
}

void World::RemoveDestroyed() {
  // Detach from surviving parents while every object still exists. Where the parent goes too, its
  // child list goes with it.
  for (GameObject* o : order_)
    if (o->destroyRequested_ && o->parent_ && !o->parent_->destroyRequested_) {
      auto& siblings = o->parent_->children_;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
    }
  // The raw pointer lists are filtered before owned_, since their tests read the objects that the
  // last line frees.
  std::erase_if(order_, [](GameObject* o) { return o->destroyRequested_; });
  std::erase_if(pendingCreate_, [](GameObject* o) { return o->destroyRequested_; });
  std::erase_if(owned_, [](const std::unique_ptr<GameObject>& o) { return o->destroyRequested_; });
}

void World::Frame(float deltaSeconds, const InputState& input) {
  inFrame_ = true;
  // The counter moves before any handler runs, so sounds played in this frame carry its number.
  ++frame_;
  deltaTime_ = deltaSeconds;
  time_ += deltaSeconds;
  input_ = input;
  RunPendingCreates();
  DispatchClick();
  // Objects created during this pass wait for their creation handler until the next frame.
  const size_t count = order_.size();
  for (size_t i = 0; i < count && i < order_.size(); ++i) {
    GameObject* o = order_[i];
    // Objects made by a click handler fall within count, but created_ is still false, so they wait
    // as well. An object marked for destruction earlier in the frame still gets this call.
    if (!o->created_) continue;
    for (size_t s = 0; s < o->scripts_.size(); ++s) o->scripts_[s]->OnFrame();
  }
  RemoveDestroyed();
  inFrame_ = false;
}

void World::UnloadUnusedAssets() {
  library_->DropTemplateCache();
  if (!services_.assets) return;
  // The flags are indexed by catalog id, and each object still in order_ protects its pictures and
  // clips. An object whose material was destroyed no longer holds any pictures.
  std::vector<bool> textures(catalog().textureCount(), false), clips(catalog().clipCount(), false);
  for (GameObject* o : order_) {
    for (int id : o->textures_) textures[id] = true;
    for (const auto& [slot, id] : o->clips_) clips[id] = true;
  }
  services_.assets->ReleaseUnused(textures, clips);
}

// Entries point into statics, scripts and the ad service, so build a fresh table for each use and
// do not keep one after objects may have been removed.
StateTable World::State() const {
  StateTable table;
  library_->scripts().DescribeAllStatics(table);
  for (GameObject* o : order_)
    for (const auto& s : o->scripts_) s->DescribeFields(table);
  if (services_.ads) services_.ads->DescribeState(table);
  return table;
}

}  // namespace engine
