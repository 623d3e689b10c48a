// Pointer input of the cabinet: mouse clicks and screen touches become press requests for the
// button under the pointer. Only the press switch is raised here; the button objects run the rest.
#include <string_view>

#include "controls/sbutton.h"
#include "core/gmain.h"
#include "display/sbetnum.h"

namespace {
constexpr float kPressRayLength = 1000;

// The object a press ray from `camera` through a screen point hits, or null.
engine::GameObject* HitAt(engine::World& world, engine::Camera* camera, float x, float y) {
  if (!camera) return nullptr;
  return world.Raycast(camera->ScreenPointToRay(x, y), kPressRayLength);
}
}  // namespace

engine::Camera* GMain::FindCamera() {
  if (engine::Camera* own = gameObject().camera()) return own;
  return world().mainCamera();
}

void GMain::ChkMouseButton() {
  const engine::InputState& in = world().input();
  if (!in.mouseDown) return;
  if (engine::GameObject* hit = HitAt(world(), FindCamera(), in.mouseX, in.mouseY)) {
    LastHitName = hit->name();
    ChkButton();
  }
}

// The bet button presses only while held, and steps again only once its press cycle and the
// bet indicator's level change are both over: one level per cycle.
void GMain::ChkMouseButton1() {
  const engine::InputState& in = world().input();
  if (!in.mouseHeld) return;
  engine::GameObject* hit = HitAt(world(), FindCamera(), in.mouseX, in.mouseY);
  if (!hit) return;
  LastHitName = hit->name();
  if (LastHitName == "ButtonBet" && ButtonBetSW == 0 && ButtonBetCanP == 0 && SBetNum::SW == 0) ButtonBetSW = 1;
}

// Every finger that touched down this frame; a finger that slides onto a button presses nothing.
void GMain::ChkPressScreenButton() {
  for (const engine::Touch& t : world().input().touches) {
    if (t.phase != engine::TouchPhase::Began) continue;
    if (engine::GameObject* hit = HitAt(world(), world().mainCamera(), t.x, t.y)) {
      LastHitName = hit->name();
      ChkButton();
    }
  }
}

// A press is dropped, not queued, when the button is locked or its last press still runs.
void GMain::ChkButton() {
  const SButton::Kind* kind = SButton::KindNamed(LastHitName);
  if (!kind || !kind->byRayPress) return;
  if (*kind->sw == 0 && (!kind->canP || *kind->canP == 0)) *kind->sw = 1;
}
