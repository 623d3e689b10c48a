// The core's hand evaluation: classifies the five cards on show, marks the boxes of the cards
// that make the class, and pays the final hand from the pay table.
#include "core/gmain.h"
#include "hands/cards.h"
#include "hands/evaluate.h"
#include "table/sbox.h"
#include "table/spoker.h"

namespace {

// Marks the boxes of the cards that make the class with `mark`, clears the others.
void MarkBoxes(unsigned marks, int mark) {
  for (int i = 0; i < 5; ++i) SBox::Mode[i] = (marks >> i & 1u) ? mark : 0;
}

}  // namespace

void GMain::FinNum_Proc() {
  for (int i = 0; i < 5; ++i) FinNum1[i] = cards::kRankNumber[SPoker::Fin[i]];
}

void GMain::PokerBakNum_Proc() {
  for (int i = 0; i < 10; ++i) PokerBakNum1[i] = cards::kRankNumber[PokerBak[i]];
}

void GMain::PokerWin() {
  FinNum_Proc();
  const hands::HandValue v = hands::EvaluateHand(SPoker::Fin.data());
  WinKind = v.kind;
  MarkBoxes(v.marks, 3);
  if (v.kind != 0) WinPaid = WinKindScore[(Bet - 1) * 9 + (v.kind - 1)];
}

void GMain::PokerWin1() {
  FinNum_Proc();
  const hands::HandValue v = hands::EvaluateHand(SPoker::Fin.data());
  WinKind = v.kind;
  MarkBoxes(v.marks, 1);
}
