// What every run of the game sets up before its first frame, in the window or headless: the seed
// of the engine-wide random source, the credits store, and a world that starts from a freshly
// started program (statics at their initial values, the command line's presets, main.json loaded).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/options.h"
#include "platform/scene_library.h"
#include "platform/snapshot.h"

namespace engine {

// --seed, or a seed drawn from the OS; `announce` prints a drawn one so the run can be repeated.
uint64_t ChooseSeed(const LaunchOptions& options, bool announce, std::ostream& err);

// The credits store in the file at `path`, or in memory when `path` is empty.
std::unique_ptr<KeyValueStore> OpenStore(const std::string& path);

// Puts every static back, applies the presets and loads main.json; false with messages on err.
bool StartWorld(World& world, const ScriptTable& scripts, const LaunchOptions& options, std::ostream& err);

// Writes a snapshot of the world as JSON text to `path`; false if the file cannot be written.
bool WriteSnapshot(Snapshotter& snapshots, World& world, double time, const std::string& path);

}  // namespace engine
