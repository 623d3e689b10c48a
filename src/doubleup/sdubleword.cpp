// The prompt caption of the double-up screen, driven by the round's step.
#include "doubleup/sdubleword.h"

#include "core/gmain.h"
#include "doubleup/sdubleup.h"

namespace {
constexpr int kGuessPrompt = 0, kBigGuessed = 2, kAfterWinPrompt = 4;
constexpr float kFlashSeconds = 0.2f;
}  // namespace

void SDubleWord::Show(int picture) {
  Tmp = picture + (GMain::ChineseOrEnglish == 1 ? 0 : 6);
  gameObject().SetMainTexture(Tmp);
}

void SDubleWord::OnCreate() { Show(kGuessPrompt); }

void SDubleWord::Flash(int firstPicture) {
  gameObject().SetRendererEnabled(true);
  if (Count < kFlashSeconds) {
    Count += world().deltaTime();
    return;
  }
  Count -= kFlashSeconds;
  PicNumber = 1 - PicNumber;
  Show(PicNumber + firstPicture);
}

void SDubleWord::OnFrame() {
  switch (SDubleUp::Step) {
    case 10:
      Flash(kGuessPrompt);
      break;
    case 20:
      Show(kBigGuessed + (SDubleUp::BigSmall != 0 ? 1 : 0));
      // Primed so that the after-win prompt shows its first phase at once.
      Count = kFlashSeconds;
      PicNumber = 1;
      break;
    case 25:
      Flash(kAfterWinPrompt);
      break;
    case 31:
      gameObject().SetRendererEnabled(false);
      break;
    default:
      break;  // the guess stays on show until the next prompt
  }
}
