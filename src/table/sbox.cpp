// The hold boxes under the cards and their mirrors: the shared flash and the picture of each mark.
#include "table/sbox.h"

#include <algorithm>
#include <string_view>

#include "core/gmain.h"

namespace {
constexpr std::string_view kNames[10] = {"Box01",   "Box02",   "Box03",   "Box04",   "Box05",
                                         "Box01_1", "Box02_1", "Box03_1", "Box04_1", "Box05_1"};
constexpr float kFlashPeriod = 0.1f;  // seconds per flash phase
constexpr int kHighestMark = 3;
}  // namespace

void SBox::OnCreate() {
  auto it = std::find(std::begin(kNames), std::end(kNames), gameObject().name());
  if (it != std::end(kNames)) Name = static_cast<int>(it - std::begin(kNames));
}

void SBox::OnFrame() {
  if (Name == 0) {
    if (Count < kFlashPeriod) {
      Count += world().deltaTime();
    } else {
      Count -= kFlashPeriod;
      Flash = Flash == 0 ? 1 : 0;
      std::copy(Mode.begin(), Mode.begin() + 5, Mode.begin() + 5);
    }
  }
  // A value that is no mark hides the box like no mark does.
  const int m = Mode[Name];
  if (m < 1 || m > kHighestMark) {
    gameObject().SetRendererEnabled(false);
    return;
  }
  const int picture = 2 * m - (Flash == 0 ? 2 : 1);
  if (picture < gameObject().textureCount()) gameObject().SetMainTexture(picture);
  gameObject().SetRendererEnabled(GMain::NowIsDoubleUp != 1);
}
