// The flashing background of the double-up screen.
#include "doubleup/sdoublebg.h"

#include "core/gmain.h"

int SDoubleBG::LanguageOffset() const { return GMain::ChineseOrEnglish == 1 ? 0 : 2; }

void SDoubleBG::OnCreate() { gameObject().SetMainTexture(LanguageOffset()); }

void SDoubleBG::OnFrame() {
  if (Count < 0.15f) {
    Count += world().deltaTime();
    return;
  }
  // Keeping the excess holds the rhythm: a count of 0.16 s leaves 0.01 s for the next picture.
  Count -= 0.15f;
  Flash = 1 - Flash;
  gameObject().SetMainTexture(Flash + LanguageOffset());
}
