// The headless runner: the real scene and scripts with no window, at full speed, driven by a
// script of input commands and checks. Scenario tests and bug reports are such scripts.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "platform/ads/ad_service.h"
#include "platform/headless/script.h"
#include "platform/options.h"
#include "platform/scene_library.h"
#include "platform/snapshot.h"

namespace engine {

class HeadlessAudio;

// Exit statuses of a run.
inline constexpr int kRunOk = 0;         // script ran through, or the game quit
inline constexpr int kRunCheckFailed = 1;  // an expect or until failed
inline constexpr int kRunUsageError = 2;   // bad flags, script or scene

class HeadlessRunner {
 public:
  // Builds the world and loads the scene; check ok() and the error stream.
  HeadlessRunner(const LaunchOptions& options, const ScriptTable& scripts, std::ostream& out, std::ostream& err);
  ~HeadlessRunner();
  bool ok() const { return ok_; }
  // Runs a whole script text and returns the exit status.
  int RunScript(std::string_view text);
  // Runs the command line's run: the script it names, or `frames` frames.
  int Run();
  World& world() { return *world_; }
  double clock() const { return clock_; }

 private:
  int Execute(const Command& c);
  void Step(const InputState& input);
  bool PointOf(const Command& c, float* x, float* y);
  bool PointOver(const std::string& name, float* x, float* y);
  int Fail(const Command& c, const std::string& reason, int status);

  LaunchOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<HeadlessAudio> audio_;
  std::unique_ptr<ads::AdService> ads_;  // outlives the world, whose advert controllers own its adverts
  std::unique_ptr<ads::AndroidSettings> settings_;
  std::shared_ptr<SceneLibrary> library_;
  std::unique_ptr<World> world_;
  Snapshotter snapshots_;
  InputState idle_;  // the pointer stays where the last command left it
  double clock_ = 0;      // the runner's clock: waits, watchdogs and the snapshot's time
  double gameClock_ = 0;  // the game's own time, which stands still behind an interstitial
  bool ok_ = false;
};

// poker-arcade --headless
int RunHeadless(const LaunchOptions& options, const ScriptTable& scripts);

}  // namespace engine
