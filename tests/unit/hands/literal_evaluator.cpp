// The reference hand tests, transcribed scan by scan.
#include "literal_evaluator.h"

namespace literal {

// Classifies five card codes by trying the classes from 9 down to 1. Each test runs only while
// WinKind is still 0, so the first match decides and later tests may assume that the higher
// classes have failed. A code is 4 * rank + suit + 1 with rank 0 for the ace, and 0 is an empty
// place. The lambdas at the top read fin and write the marks in out, which is returned with the
// class.
Result Evaluate(const std::array<int, 5>& fin, int M) {
  Result out;
  std::array<int, 5> finNum1{};
  // Ranks here run from 1 to 13, with 0 for an empty place: code 37 gives 36 / 4 + 1 = 10, a ten.
  for (int i = 0; i < 5; ++i) finNum1[i] = fin[i] == 0 ? 0 : (fin[i] - 1) / 4 + 1;
  auto present = [&](int x) {
    for (int i = 0; i < 5; ++i)
      if (fin[i] == x) return true;
    return false;
  };
  // Takes a rank from 0 to 12, one less than in finNum1, and counts its suits present in the hand.
  auto c = [&](int r) {
    int n = 0;
    for (int s = 0; s < 4; ++s) n += present(4 * r + s + 1) ? 1 : 0;
    return n;
  };
  auto markAll = [&] { out.mode.fill(M); };
  // Clears the first place whose rank occurs once. Four of a kind and two pair have just one such
  // card, so the first is the right one.
  auto unmarkKicker = [&] {
    for (int j = 0; j < 5; ++j) {
      int count = 0;
      for (int i = 0; i < 5; ++i) count += finNum1[i] == finNum1[j] ? 1 : 0;
      if (count == 1) {
        out.mode[j] = 0;
        return;
      }
    }
  };
  int& WinKind = out.kind;
  WinKind = 0;
  out.mode.fill(0);

  // 9: royal flush.
  for (int s = 0; s < 4 && WinKind == 0; ++s) {
    bool all = true;
    // (9 + j) % 13 runs through 9, 10, 11, 12, 0: ten, jack, queen, king, ace.
    for (int j = 0; j < 5; ++j) all = all && present(4 * ((9 + j) % 13) + s + 1);
    if (all) {
      WinKind = 9;
      markAll();
    }
  }
  // 8: straight flush.
  for (int k = 0; k <= 8 && WinKind == 0; ++k)
    for (int s = 0; s < 4 && WinKind == 0; ++s) {
      bool all = true;
      // k stops at 8, nine to king, so k + j never passes 12 and needs no wrap. The ace-high run
      // was already taken as class 9.
      for (int j = 0; j < 5; ++j) all = all && present(4 * (k + j) + s + 1);
      if (all) {
        WinKind = 8;
        markAll();
      }
    }
  // 7: four of a kind.
  if (WinKind == 0)
    for (int j = 0; j < 5; ++j) {
      int count = 0;
      for (int i = 0; i < 5; ++i) count += finNum1[i] == finNum1[j] ? 1 : 0;
      if (count == 4) {
        WinKind = 7;
        markAll();
        unmarkKicker();
        break;
      }
    }
  // 6: full house.
  if (WinKind == 0) {
    int r3 = -1;
    for (int r = 0; r < 13; ++r)
      if (c(r) == 3) {
        r3 = r;
        break;
      }
    if (r3 >= 0)
      for (int r = 0; r < 13; ++r)
        if (r != r3 && c(r) == 2) {
          WinKind = 6;
          markAll();
          break;
        }
  }
  // 5: flush.
  for (int s = 0; s < 4 && WinKind == 0; ++s) {
    int count = 0;
    for (int r = 0; r < 13; ++r) count += present(4 * r + s + 1) ? 1 : 0;
    if (count == 5) {
      WinKind = 5;
      markAll();
    }
  }
  // 4: straight.
  for (int k = 0; k <= 9 && WinKind == 0; ++k) {
    bool all = true;
    for (int j = 0; j < 5; ++j) {
      bool some = false;
      // Only k = 9 wraps, to 0 for the ace on top. Stopping there keeps queen, king, ace, two,
      // three from counting as a straight.
      for (int s = 0; s < 4; ++s) some = some || present(4 * ((k + j) % 13) + s + 1);
      all = all && some;
    }
    if (all) {
      WinKind = 4;
      markAll();
    }
  }
  // 3: three of a kind; the marks of the last rank looked at are cleared when none matches.
  if (WinKind == 0) {
    for (int r = 0; r < 13; ++r) {
      // The marks are rebuilt for each rank, so on a match they hold just the three cards of that
      // rank.
      out.mode.fill(0);
      for (int s = 0; s < 4; ++s)
        for (int p = 0; p < 5; ++p)
          if (fin[p] == 4 * r + s + 1) out.mode[p] = M;
      if (c(r) == 3) {
        WinKind = 3;
        break;
      }
    }
    // Without this a lone king, the last rank scanned, would stay marked in a hand without trips.
    if (WinKind == 0) out.mode.fill(0);
  }
  // 2: two pair.
  if (WinKind == 0) {
    int r1 = -1;
    for (int r = 0; r < 13; ++r)
      if (c(r) == 2) {
        r1 = r;
        break;
      }
    if (r1 >= 0)
      for (int r = 0; r < 13; ++r)
        if (r != r1 && c(r) == 2) {
          WinKind = 2;
          markAll();
          unmarkKicker();
          break;
        }
  }
  // 1: a pair of jacks or better.
  if (WinKind == 0) {
    bool anyPair = false;
    for (int r = 0; r < 13; ++r) anyPair = anyPair || c(r) == 2;
    if (anyPair) {
      bool done = false;
      for (int j = 0; j < 5 && !done; ++j) {
        int count = 0;
        for (int i = 0; i < 5 && !done; ++i) {
          if (finNum1[i] == finNum1[j]) ++count;
          // The count reaches 2 at the second card of the rank, so j is the first card of the pair
          // and i the second. Ranks 11 to 13 and the ace, 1, pay; a pair of tens leaves class 0
          // and no marks.
          if (count == 2 && (finNum1[j] > 10 || finNum1[j] == 1)) {
            WinKind = 1;
            out.mode[i] = M;
            out.mode[j] = M;
            done = true;
          }
        }
      }
    }
  }
  return out;
}

}  // namespace literal
