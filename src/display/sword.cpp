// The step caption's pictures by step and language.
#include "display/sword.h"

#include "core/gmain.h"
#include "display/display_common.h"

void SWord::OnCreate() { gameObject().SetMainTexture(0); }

void SWord::OnFrame() {
  int base;
  switch (GMain::GameStep) {
    case 100: base = 1; break;
    case 200: base = 3; break;
    case 310: base = 5; break;
    default:
      gameObject().SetRendererEnabled(false);
      gameObject().SetMainTexture(0);
      return;
  }
  gameObject().SetRendererEnabled(true);
  // Until the first change is due, the lit caption still shows the picture set earlier, which is 0
  // after a dark step.
  if (!display::BlinkDue(Count, 0.2f, world().deltaTime())) return;
  PicNumber = 1 - PicNumber;
  // In the hold step, English with PicNumber 1 gives 3 + 1 + 6 = 10.
  Tmp = base + PicNumber + (display::Chinese() ? 0 : 6);
  gameObject().SetMainTexture(Tmp);
}
