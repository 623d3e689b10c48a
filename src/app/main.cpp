// poker-arcade: parse the command line, pick the backend, run the game.
#include <cstdio>
#include <iostream>

#include "game/scripts.h"
#include "platform/headless/runner.h"
#include "platform/options.h"
#if PA_HAVE_SDL
#include "platform/sdl/window.h"
#endif

// Maps the command line to one of four modes and turns the outcome into the process exit code. A
// parsing failure ends the run with the usage text on stderr. The scene folder and script table
// are settled before the switch because the asset check and both runners need them.
int main(int argc, char** argv) {
  engine::LaunchOptions options;
  std::string error;
  if (!engine::ParseLaunchOptions(argc, argv, &options, &error)) {
    std::cerr << "poker-arcade: " << error << "\n" << engine::UsageText();
    return engine::kRunUsageError;
  }
  // PA_SCENE_DIR is fixed at build time, so it serves only when the options leave the folder
  // empty.
  if (options.sceneDir.empty()) options.sceneDir = PA_SCENE_DIR;
  const auto& scripts = game::ScriptClasses();
  switch (options.mode) {
    case engine::LaunchOptions::Mode::Help:
      std::cout << engine::UsageText();
      return 0;
    case engine::LaunchOptions::Mode::CheckAssets: {
      engine::SceneLibrary library(options.sceneDir, scripts);
      auto errors = library.CheckAll();
      for (const auto& e : errors) std::cerr << "poker-arcade: " << e << "\n";
      if (errors.empty()) std::cout << "poker-arcade: the scene and every template load cleanly\n";
      return errors.empty() ? 0 : 1;
    }
    case engine::LaunchOptions::Mode::Headless:
      return engine::RunHeadless(options, scripts);
    case engine::LaunchOptions::Mode::Window:
#if PA_HAVE_SDL
      return engine::RunWindow(options, scripts);
#else
      std::cerr << "poker-arcade: this build has no game window; run it with --headless\n";
      return 1;
#endif
  }
  // Each case returns, so only a mode outside the four gets here.
  return 0;
}
