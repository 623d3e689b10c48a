// Every scene-script kind of the game, bound by the name the scene data uses. Adding a class
// to the game means adding one line here.
#include "game/scripts.h"

namespace game {

const engine::ScriptTable& ScriptClasses() {
  static const engine::ScriptTable table(std::vector<engine::ScriptClass>{
  });
  return table;
}

}  // namespace game
