// The headless runner and its silent audio backend.
#include "platform/headless/runner.h"

#include <cmath>
#include <cstring>
#include <map>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/ads/android_settings.h"
#include "platform/ads/house_ads.h"
#include "platform/session.h"

namespace engine {

// Sounds in a headless run: nothing is heard, but a clip "plays" for as long as its file lasts,
// so scripts that ask whether a sound is still playing see what they would see with a speaker.
class HeadlessAudio : public AudioOut {
 public:
  HeadlessAudio(AssetCatalog& catalog, const double& clock) : catalog_(catalog), clock_(clock) {}
  void Play(int source, int clip, bool loop) override { voices_[source] = {clip, loop, clock_ + Length(clip)}; }
  void SetLoop(int source, bool loop) override {
    if (auto it = voices_.find(source); it != voices_.end()) it->second.loop = loop;
  }
  bool IsPlaying(int source) const override {
    auto it = voices_.find(source);
    return it != voices_.end() && (it->second.loop || clock_ < it->second.end);
  }
  void Stop(int source) override { voices_.erase(source); }

 private:
  struct Voice {
    int clip;
    bool loop;
    double end;
  };
  // Length of a PCM WAV file from its header; 0 if it cannot be read.
  double Length(int clip) {
    if (auto it = lengths_.find(clip); it != lengths_.end()) return it->second;
    double seconds = 0;
    std::ifstream in(catalog_.root() + "/" + catalog_.ClipPath(clip), std::ios::binary);
    char riff[12];
    uint32_t byteRate = 0;
    if (in.read(riff, 12) && std::string(riff, 4) == "RIFF") {
      char id[4];
      uint32_t size;
      while (in.read(id, 4) && in.read(reinterpret_cast<char*>(&size), 4)) {
        std::string tag(id, 4);
        if (tag == "fmt " && size >= 16) {
          char fmt[16];
          in.read(fmt, 16);
          std::memcpy(&byteRate, fmt + 8, 4);
          in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (tag == "data") {
          if (byteRate) seconds = static_cast<double>(size) / byteRate;
          break;
        } else {
          in.seekg(size + (size & 1), std::ios::cur);
        }
      }
    }
    return lengths_[clip] = seconds;
  }
  AssetCatalog& catalog_;
  const double& clock_;
  std::map<int, Voice> voices_;
  std::map<int, double> lengths_;
};

HeadlessRunner::HeadlessRunner(const LaunchOptions& options, const ScriptTable& scripts, std::ostream& out,
                               std::ostream& err)
    : options_(options), out_(out), err_(err) {
  store_ = OpenStore(options.storePath);
  library_ = std::make_shared<SceneLibrary>(options.sceneDir, scripts);
  audio_ = std::make_unique<HeadlessAudio>(library_->catalog(), gameClock_);
  ads_ = ads::MakeAdService(options);
  settings_ = std::make_unique<ads::FixedSettings>();
  Services services;
  services.store = store_.get();
  services.audio = audio_.get();
  services.ads = ads_.get();
  services.settings = settings_.get();
  world_ = std::make_unique<World>(library_, services, ChooseSeed(options, /*announce=*/true, err_));
  ok_ = StartWorld(*world_, scripts, options, err_);
}

HeadlessRunner::~HeadlessRunner() {
  world_.reset();  // objects stop their voices before the audio backend goes
}

void HeadlessRunner::Step(const InputState& input) {
  // Behind an interstitial the game's frames and sounds wait, as on a phone, while the runner's
  // clock runs on and the advert counts down to closing itself.
  if (!ads_->PausesGame()) {
    world_->Frame(static_cast<float>(options_.dt), input);
    gameClock_ += options_.dt;
  }
  ads_->Advance(options_.dt);
  clock_ += options_.dt;
}

int HeadlessRunner::Fail(const Command& c, const std::string& reason, int status) {
  err_ << "poker-arcade: script line " << c.line << ": " << reason << "\n";
  return status;
}

bool HeadlessRunner::PointOf(const Command& c, float* x, float* y) {
  if (c.kind == Command::Kind::ClickAt || c.kind == Command::Kind::TouchAt) {
    *x = c.x;
    *y = c.y;
    return true;
  }
  return PointOver(c.name, x, y);
}

bool HeadlessRunner::PointOver(const std::string& name, float* x, float* y) {
  Camera* cam = world_->mainCamera();
  for (GameObject* o : world_->objects()) {
    if (o->name() != name || !o->hasCollider() || o->destroyRequested() || !cam) continue;
    cam->WorldToScreenPoint(o->position(), x, y);
    return true;
  }
  return false;
}

namespace {
long long FramesFor(double seconds, double dt) {
  // A hair of tolerance so that 0.5 s at 1/60 s is 30 frames, not 31.
  return static_cast<long long>(std::ceil(seconds / dt - 1e-6));
}
}  // namespace

int HeadlessRunner::Execute(const Command& c) {
  using K = Command::Kind;
  std::string error;
  switch (c.kind) {
    case K::Wait:
    case K::Frames: {
      long long n = c.kind == K::Wait ? FramesFor(c.seconds, options_.dt) : c.count;
      for (long long i = 0; i < n && !world_->quitRequested(); ++i) Step(idle_);
      return kRunOk;
    }
    case K::Click:
    case K::ClickAt:
    case K::Hold:
    case K::Touch:
    case K::TouchAt: {
      float x, y;
      if (!PointOf(c, &x, &y)) return Fail(c, "no live object named '" + c.name + "' has a collider", kRunUsageError);
      InputState in = idle_;
      in.mouseX = idle_.mouseX = x;
      in.mouseY = idle_.mouseY = y;
      in.mouseDown = in.mouseHeld = true;
      const bool touch = c.kind == K::Touch || c.kind == K::TouchAt;
      // On a phone a touch also reaches the game as mouse button 0 at the same point; with
      // several fingers it is the first one's.
      if (touch) in.touches.push_back({0, TouchPhase::Began, x, y});
      for (const std::string& other : c.moreFingers) {
        float fx, fy;
        if (!PointOver(other, &fx, &fy)) return Fail(c, "no live object named '" + other + "' has a collider", kRunUsageError);
        in.touches.push_back({static_cast<int>(in.touches.size()), TouchPhase::Began, fx, fy});
      }
      for (const auto& [fx, fy] : c.morePoints)
        in.touches.push_back({static_cast<int>(in.touches.size()), TouchPhase::Began, fx, fy});
      Step(in);
      if (touch && !world_->quitRequested()) {
        InputState up = idle_;
        for (Touch t : in.touches) {
          t.phase = TouchPhase::Ended;
          up.touches.push_back(t);
        }
        Step(up);
      }
      if (c.kind == K::Hold) {
        in.mouseDown = false;
        for (long long i = 1; i < FramesFor(c.seconds, options_.dt) && !world_->quitRequested(); ++i) Step(in);
      }
      return kRunOk;
    }
    case K::Set:
      // The state table is built only for the commands that read or write it: it is the largest
      // cost of a one-frame command.
      if (!WriteStateValue(world_->State(), c.name, c.value, &error)) return Fail(c, error, kRunUsageError);
      return kRunOk;
    case K::Expect:
    case K::Until: {
      double actual;
      if (!ReadStateValue(world_->State(), c.cond.field, &actual, &error)) return Fail(c, error, kRunUsageError);
      const long long limit = c.kind == K::Until ? FramesFor(c.seconds, options_.dt) : 0;
      for (long long i = 0; !c.cond.Holds(actual); ++i) {
        if (i >= limit || world_->quitRequested()) {
          if (world_->quitRequested()) return kRunOk;
          std::ostringstream why;
          why << (c.kind == K::Until ? "until " : "expect ") << c.cond.Text() << " failed";
          if (c.kind == K::Until) why << " within " << c.seconds << " s";
          why << ": actual " << actual;
          return Fail(c, why.str(), kRunCheckFailed);
        }
        Step(idle_);
        ReadStateValue(world_->State(), c.cond.field, &actual, &error);
      }
      return kRunOk;
    }
    case K::Dump: {
      if (c.name.empty()) {
        out_ << snapshots_.Take(*world_, clock_).dump(1) << "\n";
        out_.flush();
        return kRunOk;
      }
      if (!WriteSnapshot(snapshots_, *world_, clock_, c.name)) return Fail(c, "cannot write '" + c.name + "'", kRunUsageError);
      return kRunOk;
    }
  }
  return kRunOk;
}

int HeadlessRunner::RunScript(std::string_view text) {
  std::vector<Command> commands;
  std::string error;
  if (!ParseScript(text, &commands, &error)) {
    err_ << "poker-arcade: script " << error << "\n";
    return kRunUsageError;
  }
  for (const auto& c : commands) {
    if (world_->quitRequested()) break;  // the game quit: the rest of the script is not run
    if (int status = Execute(c); status != kRunOk) return status;
  }
  return kRunOk;
}

int HeadlessRunner::Run() {
  if (!ok_) return kRunUsageError;
  int status = kRunOk;
  if (options_.scriptPath.empty()) {
    for (long long i = 0; i < options_.frames && !world_->quitRequested(); ++i) Step(idle_);
  } else {
    std::ostringstream text;
    if (options_.scriptPath == "-") {
      text << std::cin.rdbuf();
    } else {
      std::ifstream f(options_.scriptPath, std::ios::binary);
      if (!f) {
        err_ << "poker-arcade: cannot read script '" << options_.scriptPath << "'\n";
        return kRunUsageError;
      }
      text << f.rdbuf();
    }
    status = RunScript(text.str());
  }
  if (!options_.snapshotOnExit.empty() && !WriteSnapshot(snapshots_, *world_, clock_, options_.snapshotOnExit))
    err_ << "poker-arcade: cannot write the snapshot '" << options_.snapshotOnExit << "'\n";
  return status;
}

int RunHeadless(const LaunchOptions& options, const ScriptTable& scripts) {
  HeadlessRunner runner(options, scripts, std::cout, std::cerr);
  return runner.Run();
}

}  // namespace engine
