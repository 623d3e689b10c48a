// The hostess of the double-up screen, timed by the round's step.
#include "doubleup/sdublegirl.h"

#include "core/gmain.h"
#include "doubleup/sdubleup.h"

void SDubleGirl::Show(int picture) {
  gameObject().SetMainTexture(picture + (GMain::ChineseOrEnglish == 1 ? 0 : 2));
}

void SDubleGirl::OnCreate() {
  Step = 0;
  gameObject().SetRendererEnabled(false);
  Show(0);
}

void SDubleGirl::OnFrame() {
  const int round = SDubleUp::Step;
  if (round == 10 && Step == 0) {
    gameObject().SetRendererEnabled(true);
    Step = 1;
    Count = 0;
    Show(0);
  }
  if (round == 10 && Step == 1) {
    if (Count < 2) {
      Count += world().deltaTime();
    } else {
      Count = 0;
      Step = 2;
      gameObject().SetRendererEnabled(false);
    }
  }
  if (round == 20 && Step != 0) {
    Step = 0;  // the guess is made: hide, and greet again at the next guess
    gameObject().SetRendererEnabled(false);
  }
  if (round == 61 && Step == 0) {
    gameObject().SetRendererEnabled(true);
    Step = 3;
    Show(1);
  }
}
