// The one table that binds the script class names of the scene data to the game's classes.
#pragma once

#include "platform/scene_library.h"

namespace game {

// Every script class of the game, with its factory, needs and statics.
const engine::ScriptTable& ScriptClasses();

}  // namespace game
