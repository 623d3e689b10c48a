// The set-up shared by the window and the headless runner.
#include "platform/session.h"

#include <fstream>
#include <ostream>
#include <random>

#include "platform/store.h"

namespace engine {

// Gathers what a run needs before its first frame. The seed and the store come first, because a
// World takes its seed and services when it is constructed. StartWorld then fills that world, and
// WriteSnapshot can save its state afterwards.
uint64_t ChooseSeed(const LaunchOptions& options, bool announce, std::ostream& err) {
  if (options.seed) return *options.seed;
  std::random_device rd;
  const uint64_t seed = (static_cast<uint64_t>(rd()) << 32) ^ rd();
  if (announce) err << "poker-arcade: seed " << seed << " (repeat this run with --seed " << seed << ")\n";
  return seed;
}

std::unique_ptr<KeyValueStore> OpenStore(const std::string& path) {
  if (path.empty()) return std::make_unique<MemoryStore>();
  return std::make_unique<FileStore>(path);
}

bool StartWorld(World& world, const ScriptTable& scripts, const LaunchOptions& options, std::ostream& err) {
  // The reset must come before the presets or it would wipe them out, and the presets come before
  // main.json so that its load handlers already see the preset values.
  scripts.ResetAllStatics();
  const StateTable state = world.State();
  for (const auto& [field, value] : options.presets) {
    std::string error;
    if (!WriteStateValue(state, field, value, &error)) {
      err << "poker-arcade: " << error << "\n";
      return false;
    }
  }
  std::vector<std::string> errors;
  if (!world.LoadScene("main.json", &errors)) {
    for (const auto& e : errors) err << "poker-arcade: " << e << "\n";
    return false;
  }
  return true;
}

bool WriteSnapshot(Snapshotter& snapshots, World& world, double time, const std::string& path) {
  std::ofstream f(path);
  return static_cast<bool>(f << snapshots.Take(world, time).dump(1) << "\n");
}

}  // namespace engine
