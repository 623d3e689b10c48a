// The engine contract: everything a scene script of Poker Arcade may ask of "the engine".
//
// The game is written as scene scripts (Behaviour subclasses) attached to flat textured objects.
// Scripts talk to each other through statics and to the platform only through this header: the
// scene runtime (World) is the same for every backend, and the backends (SDL window, headless
// runner) only feed it frames and input and carry out its pictures and sounds.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ads {
class AdService;
class AndroidSettings;
}  // namespace ads

namespace engine {

class World;
class GameObject;

// Design space: 1024 x 600 units, origin bottom left, y up; smaller z is nearer the player.
inline constexpr float kDesignWidth = 1024.0f;
inline constexpr float kDesignHeight = 600.0f;

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Screen points are window pixels with the origin at the top left.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  float x = 0, y = 0;
};

// One frame's input, filled by the backend before the frame runs.
struct InputState {
  bool mouseDown = false;  // primary button went down this frame
  bool mouseHeld = false;  // primary button is down (also in the frame it went down)
  float mouseX = 0, mouseY = 0;
  std::vector<Touch> touches;
};

// Where the letterboxed design space sits in the window, in window pixels.
struct Viewport {
  float screenWidth = kDesignWidth, screenHeight = kDesignHeight;
  float x = 0, y = 0, width = kDesignWidth, height = kDesignHeight;
};

// An orthographic camera that sees the 1024 x 600 design space centred on its object.
class Camera {
 public:
  explicit Camera(const GameObject& owner, const World& world) : owner_(owner), world_(world) {}
  // A ray from the camera through a screen point, along +z.
  Ray ScreenPointToRay(float screenX, float screenY) const;
  // The screen point (window pixels) where a world point appears.
  void WorldToScreenPoint(Vec3 p, float* screenX, float* screenY) const;

 private:
  const GameObject& owner_;
  const World& world_;
};

// The object's sound player: one clip at a time, chosen from the object's clip slots by name.
class AudioSource {
 public:
  AudioSource(GameObject& owner, World& world) : owner_(owner), world_(world) {}
  void SetClip(std::string_view slot);  // a slot the scene gave the object; unknown = no clip
  const std::string& clip() const { return clip_; }  // slot name of the current clip, "" if none
  void Play();                                        // restart the current clip
  void SetLoop(bool loop);
  bool loop() const { return loop_; }
  bool IsPlaying() const;

 private:
  GameObject& owner_;
  World& world_;
  std::string clip_;
  bool loop_ = false;
};

class Behaviour;

// A scene object: a flat textured quad with optional collider, camera and audio source.
class GameObject {
 public:
  GameObject(World& world, int id, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  int id() const { return id_; }
  const std::string& name() const { return name_; }
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }

  // Renderer and material.
  bool rendererEnabled() const { return rendererEnabled_; }
  void SetRendererEnabled(bool on) { rendererEnabled_ = on; }
  int textureCount() const { return static_cast<int>(textures_.size()); }
  int mainTexture() const { return mainTexture_; }  // index into the textures, -1 for none
  // Shows textures[index]. An index the object does not have is refused with a warning and the
  // picture stays as it was, so a script fault never reads outside the array.
  void SetMainTexture(int index);
  void DestroyMaterial();  // the object draws nothing from now on
  bool materialDestroyed() const { return materialDestroyed_; }

  // Transform (world position, local scale = size in design units).
  Vec3 position() const { return position_; }
  void SetPosition(Vec3 p) { position_ = p; }
  void Translate(Vec3 delta);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  // Collider: a box of colliderSize times the quad; none when both are 0.
  bool hasCollider() const { return collider_[0] > 0 && collider_[1] > 0; }

  Camera* camera() { return camera_.get(); }
  AudioSource& audio() { return audio_; }

  void KeepAcrossSceneChanges() { keep_ = true; }
  bool keptAcrossSceneChanges() const { return keep_; }
  bool destroyRequested() const { return destroyRequested_; }

  template <class T>
  T* GetScript() const {
    for (auto& s : scripts_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Behaviour>>& scripts() const { return scripts_; }

  // For backends: the asset ids of the pictures, a clip slot's asset id (-1 if none).
  const std::vector<int>& textureIds() const { return textures_; }
  int ClipId(std::string_view slot) const;
  const float* colliderSize() const { return collider_; }

 private:
  friend class World;
  friend class SceneBuilder;
  World& world_;
  int id_;
  std::string name_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  bool rendererEnabled_ = true;
  bool materialDestroyed_ = false;
  std::vector<int> textures_;  // asset ids
  int mainTexture_ = -1;
  bool textureWarned_ = false;
  Vec3 position_;
  Vec3 localScale_{1, 1, 1};
  float collider_[2] = {0, 0};
  std::unique_ptr<Camera> camera_;
  AudioSource audio_;
  std::map<std::string, int, std::less<>> clips_;  // slot name -> asset id
  bool keep_ = false;
  bool destroyRequested_ = false;
  bool created_ = false;  // its creation handlers have run
  std::vector<std::unique_ptr<Behaviour>> scripts_;
};

// Script fields given in the scene data (ad unit ids, Xbuf, ...).
class ScriptFields {
 public:
  virtual ~ScriptFields() = default;
  virtual bool Has(std::string_view name) const = 0;
  virtual int Int(std::string_view name, int fallback) const = 0;
  virtual std::string String(std::string_view name, std::string_view fallback) const = 0;
  virtual std::vector<int> IntList(std::string_view name) const = 0;
};

// A view of named state (statics and core fields) for snapshots, `set` and conditions.
class StateTable {
 public:
  struct Entry {
    enum class Kind { Int, Float, String } kind;
    void* data;
    int count;  // 1 for a scalar, otherwise an array of count elements
  };
  void Int(std::string name, int* p, int count = 1) { entries_[std::move(name)] = {Entry::Kind::Int, p, count}; }
  void Float(std::string name, float* p, int count = 1) { entries_[std::move(name)] = {Entry::Kind::Float, p, count}; }
  void String(std::string name, std::string* p) { entries_[std::move(name)] = {Entry::Kind::String, p, 1}; }
  const std::map<std::string, Entry>& entries() const { return entries_; }
  const Entry* Find(std::string_view name) const;

 private:
  std::map<std::string, Entry> entries_;
};

// A scene script. The engine calls the handlers; a script never calls another's.
class Behaviour {
 public:
  virtual ~Behaviour() = default;
  // Runs at once when the object is loaded with the scene or created from a template.
  virtual void OnLoad() {}
  // The creation handler: runs before any per-frame handler of the next frame.
  virtual void OnCreate() {}
  // The per-frame handler.
  virtual void OnFrame() {}
  // Mouse button 0 went down over this object's collider (dispatched before the per-frame handlers).
  virtual void OnClick() {}
  // Fields from the scene data, given before OnLoad.
  virtual void Configure(const ScriptFields&) {}
  // Instance fields shown in snapshots (only the core object uses this).
  virtual void DescribeFields(StateTable&) {}

  GameObject& gameObject() const { return *object_; }
  World& world() const { return *world_; }

 private:
  friend class World;
  friend class SceneBuilder;
  GameObject* object_ = nullptr;
  World* world_ = nullptr;
};

// The persistent integer store ("Credit").
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual std::map<std::string, int> Entries() const = 0;
};

// What a backend does with sounds: one voice per audio source.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual void Play(int sourceId, int clipAssetId, bool loop) = 0;
  virtual void SetLoop(int sourceId, bool loop) = 0;
  virtual bool IsPlaying(int sourceId) const = 0;
  virtual void Stop(int sourceId) = 0;
};

// What a backend does when the game releases resources nothing uses any more.
class AssetCache {
 public:
  virtual ~AssetCache() = default;
  virtual void ReleaseUnused(const std::vector<bool>& textureInUse, const std::vector<bool>& clipInUse) = 0;
};

// Pictures and sounds by path, each with a small integer id that backends cache by.
class AssetCatalog {
 public:
  explicit AssetCatalog(std::string root) : root_(std::move(root)) {}
  const std::string& root() const { return root_; }
  int TextureId(const std::string& relPath);
  int ClipId(const std::string& relPath);
  const std::string& TexturePath(int id) const { return textures_[id]; }  // relative to root
  const std::string& ClipPath(int id) const { return clips_[id]; }
  int textureCount() const { return static_cast<int>(textures_.size()); }
  int clipCount() const { return static_cast<int>(clips_.size()); }

 private:
  std::string root_;
  std::vector<std::string> textures_, clips_;
  std::map<std::string, int> textureIds_, clipIds_;
};

// The engine-wide random source: unbiased uniform integers from one seedable generator
// (xoshiro256** seeded through splitmix64; Lemire's multiply-and-reject for the range).
class Random {
 public:
  explicit Random(uint64_t seed) { Seed(seed); }
  int Range(int a, int b);  // uniform over a..b inclusive
  void Seed(uint64_t seed);

 private:
  uint64_t Next();
  uint64_t s_[4];
};

// A sound started by a script, for snapshots and tests.
struct SoundEvent {
  std::string object;
  std::string clip;
  int64_t frame;
};

struct Services {
  KeyValueStore* store = nullptr;
  AudioOut* audio = nullptr;        // null: silent
  AssetCache* assets = nullptr;     // null: nothing cached
  ads::AdService* ads = nullptr;    // null: no advertising
  ads::AndroidSettings* settings = nullptr;
};

class SceneLibrary;
struct ObjectSpec;

// The scene runtime: objects, the frame order, and the services scripts use.
class World {
 public:
  World(std::shared_ptr<SceneLibrary> library, Services services, uint64_t seed);
  ~World();

  // --- for backends and tools ---
  // Loads the scene file (relative to the scene folder, "main.json"); false with messages on error.
  bool LoadScene(const std::string& file, std::vector<std::string>* errors);
  // The same from JSON text (tests build small scenes this way); `label` names it in messages.
  bool LoadSceneText(std::string_view json, const std::string& label, std::vector<std::string>* errors);
  // One frame: creation handlers, clicks, per-frame handlers, destruction.
  void Frame(float deltaSeconds, const InputState& input);
  void SetViewport(const Viewport& v) { viewport_ = v; }
  const Viewport& viewport() const { return viewport_; }
  bool quitRequested() const { return quit_; }
  int64_t frameCount() const { return frame_; }
  double time() const { return time_; }
  const std::vector<GameObject*>& objects() const { return order_; }  // live, in creation order
  GameObject* FindObject(std::string_view name) const;                 // first live object so named
  StateTable State() const;  // every static of every script class and the core fields
  const std::vector<std::string>& logLines() const { return log_; }
  const std::vector<SoundEvent>& sounds() const { return sounds_; }
  AssetCatalog& catalog();
  Random& random() { return random_; }
  Services& services() { return services_; }

  // --- for scripts ---
  float deltaTime() const { return deltaTime_; }
  const InputState& input() const { return input_; }
  Camera* mainCamera() const;
  // Nearest object whose collider the ray hits within maxDistance, or null.
  GameObject* Raycast(const Ray& ray, float maxDistance) const;
  // Loads a template by resource path ("Prefabs/Welcome") and creates it; null (with a message
  // on stderr) if the template cannot be loaded.
  GameObject* CreateFromTemplate(std::string_view resourcePath);
  // Destroys the object and its children at the end of the frame.
  void Destroy(GameObject* object);
  void UnloadUnusedAssets();
  KeyValueStore& store() { return *services_.store; }
  int RandomRange(int a, int b) { return random_.Range(a, b); }
  void Log(std::string_view line);
  void SetLogEcho(bool on) { logEcho_ = on; }  // benchmarks and tools keep stderr quiet
  void Quit() { quit_ = true; }
  bool isDebugBuild() const;
  // Tests play a debug or a release build whichever way this one was compiled.
  void OverrideDebugBuild(bool debug) { debugBuildOverride_ = debug; }
  void SetScreenNeverSleeps() { screenNeverSleeps_ = true; }
  bool screenNeverSleeps() const { return screenNeverSleeps_; }
  ads::AdService* ads() const { return services_.ads; }
  ads::AndroidSettings* androidSettings() const { return services_.settings; }

  // Replaces every object not kept across scene changes with the objects of another scene file.
  bool ChangeScene(const std::string& file, std::vector<std::string>* errors);

 private:
  friend class SceneBuilder;
  friend class AudioSource;
  GameObject* NewObject(std::string name);
  void MarkDestroyed(GameObject* object);
  void BuildAll(const std::vector<ObjectSpec>& specs);  // objects, then their load handlers
  void RunLoadHandlers(const std::vector<GameObject*>& created);
  bool BetweenFrames() const { return !inFrame_ && loading_ == 0; }
  void SweepBetweenFrames();
  void RunPendingCreates();
  void DispatchClick();
  void RemoveDestroyed();

  std::shared_ptr<SceneLibrary> library_;
  Services services_;
  Random random_;
  Viewport viewport_;
  InputState input_;
  float deltaTime_ = 0;
  double time_ = 0;
  int64_t frame_ = 0;
  int nextId_ = 1;
  bool quit_ = false;
  bool logEcho_ = true;
  bool screenNeverSleeps_ = false;
  std::optional<bool> debugBuildOverride_;
  bool inFrame_ = false;
  int loading_ = 0;  // load handlers running: a destroyed object stays until they are done
  std::vector<std::unique_ptr<GameObject>> owned_;
  std::vector<GameObject*> order_;
  std::vector<GameObject*> pendingCreate_;
  std::vector<std::string> log_;
  std::vector<SoundEvent> sounds_;
};

}  // namespace engine
