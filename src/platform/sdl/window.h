// The real game window: the scene drawn with SDL2, its sounds through SDL2_mixer, mouse and
// touch from the player, the credits in the player's preference folder.
#pragma once

#include "platform/options.h"
#include "platform/scene_library.h"

namespace engine {

// poker-arcade without --headless: plays until the window is closed or the game quits. Exit
// status 0; 1 without a display; 2 if the scene cannot be loaded.
int RunWindow(const LaunchOptions& options, const ScriptTable& scripts);

}  // namespace engine
