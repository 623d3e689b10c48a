// The double-up round: the opening that fixes the player's luck, the gamble card of each round,
// the settling of the guess, and the closing of the screen once the core leaves the double-up.
#include "doubleup/sdubleup.h"

#include <algorithm>

#include "core/gmain.h"
#include "doubleup/sdublewinlose.h"

namespace {
constexpr int kFirstSeven = 25;  // 25..28 are the sevens: they win for Big and for Small
constexpr int kLastSeven = 28;

bool IsSeven(int code) { return code >= kFirstSeven && code <= kLastSeven; }
}  // namespace

void SDubleUp::OnCreate() {
  // A fresh screen forgets wherever the previous double-up left its step.
  Step = 0;
  BigSmall = 0;
  WinCount = 0;
  GMain::NowIsDoubleUp = 1;
}

bool SDubleUp::TimeUp(float seconds) {
  if (Count < seconds) {
    Count += world().deltaTime();
    return false;
  }
  Count = 0;
  return true;
}

void SDubleUp::OnFrame() {
  switch (Step) {
    case 0:
      Opening();
      break;
    case 21:
      DrawGambleCard();
      break;
    case 23:
      Settle();
      break;
    case 24:
      if (!TimeUp(0.2f)) break;
      GMain::ButtonScoreCanP = 0;
      GMain::ButtonDoubleCanP = 0;
      WinCount += 1;
      Step = WinCount == 5 ? 60 : 25;
      break;
    case 30:
      GMain::PokerData[9] = kEmptySlot;  // the oldest history card goes while the strip slides
      Step = 31;
      break;
    case 36:
      GMain::ButtonBigCanP = 0;
      GMain::ButtonSmallCanP = 0;
      Step = 10;
      break;
    case 50:
      if (!TimeUp(2.5f)) break;  // the lost result stays on show
      GMain::GameStep = 312;  // the core collects nothing: the win is gone
      Step = 51;
      break;
    case 60:
      GMain::ButtonScoreCanP = 0;
      GMain::ButtonDoubleCanP = 1;
      Step = 61;
      break;
    default:
      break;
  }
  CloseIfCollected();
}

void SDubleUp::Opening() {
  auto& data = GMain::PokerData;
  auto& open = GMain::PokerOpen;
  for (int p = 0; p < 5; ++p) data[p] = open[p] = 0;

  k = static_cast<int>(std::find(kWinCountTable.begin(), kWinCountTable.end(), 100) - kWinCountTable.begin()) + 1;
  Tmp = world().RandomRange(0, k - 2);
  DubleUpWinCount = kWinCountTable[Tmp];

  // Large wins: 1000 stored credits or more win at most one round, 2000 or more none.
  const int stored = GMain::WinPaid / GMain::D1or10or100;
  if (stored >= 1000 && DubleUpWinCount >= 1) DubleUpWinCount = 1;
  if (stored >= 2000 && DubleUpWinCount >= 1) DubleUpWinCount = 0;

  if (world().RandomRange(0, 1) == 0) {
    // Row position p is the gamble card of round 5 - p; the preview must not land on round
    // DubleUpWinCount + 1, the first the guess is made to lose, or it would show the loss coming.
    Tmp = world().RandomRange(0, 3);
    if (DubleUpWinCount >= 1 && DubleUpWinCount <= 4 && 4 - Tmp == DubleUpWinCount) Tmp = Tmp == 0 ? 3 : Tmp - 1;
    do {
      Tmp1 = world().RandomRange(1, 52);
    } while (std::find(data.begin() + 5, data.end(), Tmp1) != data.end());
    data[Tmp] = Tmp1;
    open[Tmp] = 1;
  }

  GMain::Winx50 = GMain::WinPaid;
  Step = 10;
}

void SDubleUp::DrawGambleCard() {
  const bool toWin = WinCount < DubleUpWinCount;
  const bool big = BigSmall == 0;
  if (big == toWin)
    GiveBigPoker();
  else
    GiveSmallPoker();
  GMain::PokerOpen[4] = 1;  // the card shows its face as it widens
  Step = 22;
}

int SDubleUp::DrawCardNotOnStrip(int lo, int hi) {
  const auto& data = GMain::PokerData;
  do {
    Tmp1 = world().RandomRange(lo, hi);
  } while (std::find(data.begin(), data.end(), Tmp1) != data.end());
  return Tmp1;
}

void SDubleUp::GiveBigPoker() {
  GMain::PokerData[4] = WinCount < DubleUpWinCount ? DrawCardNotOnStrip(25, 52) : DrawCardNotOnStrip(29, 52);
}

void SDubleUp::GiveSmallPoker() {
  GMain::PokerData[4] = WinCount < DubleUpWinCount ? DrawCardNotOnStrip(1, 28) : DrawCardNotOnStrip(1, 24);
}

void SDubleUp::Settle() {
  const int c = GMain::PokerData[4];
  const bool won = BigSmall == 0 ? c >= kFirstSeven : c <= kLastSeven;
  auto& audio = gameObject().audio();
  if (won) {
    SDubleWinLose::SW = IsSeven(c) ? 3 : 1;
    if (WinCount >= 4) {
      GMain::WinPaid = GMain::Winx50 * 50;  // the fifth round pays fifty times the opening win
      audio.SetClip("Tolvan5Win");
    } else {
      GMain::WinPaid *= 2;
      audio.SetClip("TolvanWin");
    }
    Step = 24;
  } else {
    SDubleWinLose::SW = 2;
    GMain::WinPaid = 0;
    audio.SetClip("TolvanLose");
    Step = 50;
  }
  audio.Play();
}

void SDubleUp::CloseIfCollected() {
  if (GMain::GameStep == 410) return;
  // The last gamble card becomes the most recent history card; the oldest drops out.
  auto& data = GMain::PokerData;
  for (int p = 9; p >= 5; --p) data[p] = data[p - 1];
  GMain::ButtonAutoCanP = 0;
  gameObject().DestroyMaterial();
  world().Destroy(&gameObject());  // the strip, hostess and captions go with it
  GMain::UnloadResourcesSW = 1;
  GMain::NowIsDoubleUp = 0;
}
