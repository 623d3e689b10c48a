// The core's hand evaluation: classifies the five cards on show, marks the boxes of the cards
// that make the class, and pays the final hand from the pay table.
#include <array>

#include "core/gmain.h"
#include "hands/cards.h"
#include "hands/evaluate.h"
#include "table/sbox.h"
#include "table/spoker.h"

namespace {

// The five box marks for each set of marked positions, as 0/1.
constexpr auto kMarkPatterns = [] {
  std::array<std::array<int, 5>, 32> t{};
  for (unsigned m = 0; m < 32; ++m)
    for (int i = 0; i < 5; ++i) t[m][i] = static_cast<int>(m >> i & 1u);
  return t;
}();

// Marks the boxes of the cards that make the class with `mark`, clears the others.
void MarkBoxes(unsigned marks, int mark) {
  const std::array<int, 5>& pattern = kMarkPatterns[marks];
  for (int i = 0; i < 5; ++i) SBox::Mode[i] = pattern[i] * mark;
}

}  // namespace

void GMain::FinNum_Proc() {
  const std::array<int, 5> fin = SPoker::Fin;  // read once: the writes below cannot alias it
  for (int i = 0; i < 5; ++i) FinNum1[i] = cards::kRankNumber[fin[i]];
}

void GMain::PokerBakNum_Proc() {
  for (int i = 0; i < 10; ++i) PokerBakNum1[i] = cards::kRankNumber[PokerBak[i]];
}

void GMain::PokerWin() {
  FinNum_Proc();
  const hands::HandValue v = hands::EvaluateHand(SPoker::Fin.data());
  WinKind = v.kind;
  MarkBoxes(v.marks, 3);
  // A bet level outside the ladder (only a scripted run can set one) pays nothing.
  if (v.kind != 0 && Bet >= 1 && Bet <= 19) WinPaid = WinKindScore[(Bet - 1) * 9 + (v.kind - 1)];
}

void GMain::PokerWin1() {
  FinNum_Proc();
  const hands::HandValue v = hands::EvaluateHand(SPoker::Fin.data());
  WinKind = v.kind;
  MarkBoxes(v.marks, 1);
}
