// The pay-table lamp: from the frame a win is shown until the hand ends it sits over the won
// class's column and blinks, 0.2 s lit, 0.2 s dark.
#include "display/slight.h"

#include <algorithm>
#include <vector>

#include "core/gmain.h"
#include "display/display_common.h"

void SLight::Configure(const engine::ScriptFields& fields) {
  if (!fields.Has("Xbuf")) return;
  std::vector<int> stored = fields.IntList("Xbuf");
  if (stored.size() == Xbuf.size()) std::copy(stored.begin(), stored.end(), Xbuf.begin());
}

void SLight::OnCreate() { gameObject().SetRendererEnabled(false); }

void SLight::OnFrame() {
  engine::GameObject& lamp = gameObject();
  if (SW == 1) {
    // Only a paying class has a column; the lamp stays dark until there is one.
    if (GMain::WinKind < 1 || GMain::WinKind > 9) {
      lamp.SetRendererEnabled(false);
      return;
    }
    SW = 2;
    Count = 0;
    Flash = 1;
    lamp.SetRendererEnabled(true);
    engine::Vec3 p = lamp.position();
    p.x = static_cast<float>(Xbuf[GMain::WinKind - 1]);
    lamp.SetPosition(p);
    lamp.SetMainTexture(display::Chinese() ? GMain::WinKind : GMain::WinKind + 9);
  }
  if (SW == 2 && display::BlinkDue(Count, 0.2f, world().deltaTime())) {
    Flash = 1 - Flash;
    lamp.SetRendererEnabled(Flash == 1);
  }
  if (SW == 0) lamp.SetRendererEnabled(false);
}
