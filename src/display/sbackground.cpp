// The background's language, chosen once.
#include "display/sbackground.h"

#include "display/display_common.h"

void SBackground::OnFrame() {
  if (Step != 0) return;
  gameObject().SetMainTexture(display::Chinese() ? 0 : 1);
  Step = 1;
}
