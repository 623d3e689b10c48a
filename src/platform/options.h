// The command line of poker-arcade, shared by the window and the headless runner.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct LaunchOptions {
  enum class Mode { Window, Headless, CheckAssets, Help } mode = Mode::Window;
  std::optional<uint64_t> seed;           // none: drawn from the OS (and printed in headless runs)
  double dt = 1.0 / 60.0;                 // headless frame length in seconds
  std::string storePath;                  // headless: empty = in memory; window: empty = per-user folder
  std::string scriptPath;                 // headless: "-" = stdin; empty = run `frames` frames
  int64_t frames = 600;                   // headless without a script
  std::string sceneDir;                   // empty: the built-in scene folder
  std::string snapshotOnExit;             // write the snapshot JSON here when the game ends
  std::string ads = "house";              // "house" or "off"
  double adCountdown = 5.0;               // seconds the house interstitial counts down
  int width = 1024, height = 600;         // window size at start
  bool fullscreen = false;
  bool exitAfterFirstFrame = false;       // window: report when the first frame is shown, then quit
  // State set before the scene loads ("GMain.ChineseOrEnglish" = 1 for --lang zh).
  std::vector<std::pair<std::string, int>> presets;
};

// Parses argv; false with a message (naming the flag) on a usage error.
bool ParseLaunchOptions(int argc, const char* const* argv, LaunchOptions* out, std::string* error);
const char* UsageText();

}  // namespace engine
