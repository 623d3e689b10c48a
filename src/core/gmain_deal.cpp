// Dealing with outcome control. The first deal decides how the hand is to end: three hands in
// four get a losing plan (five cards without any class, and a draw that never ends above two
// pair), one in four a winning plan of a class drawn from a fixed table, whose cards are laid
// into the deal and the replacement stream so that holding the right cards completes it. Only
// the engine's random source decides; credits, stakes and earlier hands play no part.
#include <algorithm>
#include <array>
#include <utility>

#include "core/gmain.h"
#include "hands/cards.h"
#include "table/sbox.h"
#include "table/spoker.h"

namespace {

using cards::Code;

constexpr int kNoSuit = -1;

// The cards a plan's fillers may not be, as a set over the codes.
struct CardSet {
  std::array<bool, 53> has{};
  void AddRank(int rankIndex) {
    for (int s = 0; s < 4; ++s) has[Code(rankIndex, s)] = true;
  }
};

// One plan of the first deal, working on the core's plan arrays.
class Dealer {
 public:
  explicit Dealer(GMain& g) : g_(g), bak_(g.PokerBak) {}

  int Uniform(int a, int b) { return g_.world().RandomRange(a, b); }

  bool InPlan(int t) const { return std::find(bak_.begin(), bak_.end(), t) != bak_.end(); }

  // Only the placed entry's rank number changes.
  void Place(int k, int code) {
    bak_[k] = code;
    g_.PokerBakNum1[k] = cards::kRankNumber[code];
  }

  // A card of the rank in suit 0 or 1, or in suit 2 or 3, each with chance 1/2.
  int LowSuits(int rankIndex) { return Code(rankIndex, Uniform(0, 1)); }
  int HighSuits(int rankIndex) { return Code(rankIndex, 2 + Uniform(0, 1)); }

  // Three cards of the rank, one suit drawn to be left out, in increasing suit order.
  void PlaceThree(int rankIndex) {
    const int missing = Uniform(0, 3);
    int k = 0;
    for (int s = 0; s < 4; ++s)
      if (s != missing) Place(k++, Code(rankIndex, s));
  }

  // A second rank for the plan, different from the first.
  int OtherRank(int rankIndex) {
    int r;
    do r = Uniform(0, 12);
    while (r == rankIndex);
    return r;
  }

  // Fillers for positions `from`..9: never a card already planned or excluded, never the rank of
  // an entry from `floor` on (a card refused for its rank, or for the banned suit, stays in place
  // until the next draw replaces it, so it cannot come straight back).
  void Fillers(int from, int floor, const CardSet& excluded, int bannedSuit = kNoSuit, bool logAgain = false) {
    for (int k = from; k <= 9; ++k) {
      for (;;) {
        int t;
        do t = Uniform(1, 52);
        while (InPlan(t) || excluded.has[t]);
        Place(k, t);
        const int rank = g_.PokerBakNum1[k];
        bool again = std::find(g_.PokerBakNum1.begin() + floor, g_.PokerBakNum1.begin() + k, rank) !=
                     g_.PokerBakNum1.begin() + k;
        again = again || (bannedSuit != kNoSuit && cards::Suit(t) == bannedSuit);
        if (!again) break;
        if (logAgain) g_.world().Log("again_2");
      }
    }
  }

  void Shuffle(int n) {
    for (int k = 0; k < n; ++k) std::swap(bak_[k], bak_[Uniform(0, n - 1)]);
  }

  // Half the time, the lowest or the highest planned card moves into the first replacement.
  void EndSwap() {
    if (Uniform(0, 1) == 0) return;
    std::swap(bak_[Uniform(0, 1) == 0 ? 0 : 4], bak_[5]);
  }

  void PairPlan() {
    static constexpr int kHigh[4] = {cards::kJack, cards::kQueen, cards::kKing, cards::kAce};
    const int r = kHigh[Uniform(0, 3)];
    Place(0, LowSuits(r));
    Place(1, HighSuits(r));
    CardSet ex;
    ex.AddRank(r);
    Fillers(2, 2, ex);
    Shuffle(6);
  }

  void TwoPairPlan() {
    const int r1 = Uniform(0, 12);
    Place(0, LowSuits(r1));
    Place(1, HighSuits(r1));
    const int r2 = OtherRank(r1);
    Place(2, LowSuits(r2));
    Place(3, HighSuits(r2));
    CardSet ex;
    ex.AddRank(r1);
    ex.AddRank(r2);
    Fillers(4, 4, ex);
    Shuffle(5);
  }

  void TripsPlan() {
    const int r = Uniform(0, 12);
    PlaceThree(r);
    CardSet ex;
    ex.AddRank(r);
    Fillers(3, 3, ex);
    // Only high trips may lose a card to the replacements: a high pair is left that still pays.
    Shuffle(r == cards::kAce || r >= cards::kJack ? 6 : 5);
  }

  void StraightPlan() {
    const int low = Uniform(0, 9);
    const int d = Uniform(0, 3);
    Place(0, Code(low, d));
    Place(1, Code(low + 1, d < 2 ? d + 1 : d - 1));  // never a flush
    for (int k = 2; k <= 4; ++k) Place(k, Code((low + k) % 13, Uniform(0, 3)));
    CardSet ex;
    for (int r = low; r <= low + 3; ++r) ex.AddRank(r);
    Fillers(5, 5, ex);
    EndSwap();
    Shuffle(5);
  }

  void FlushPlan() {
    static constexpr int kBandLow[5] = {0, 3, 5, 8, 10};
    static constexpr int kBandHigh[5] = {2, 4, 7, 9, 12};
    const int suit = Uniform(0, 3);
    for (int k = 0; k < 5; ++k) Place(k, Code(Uniform(kBandLow[k], kBandHigh[k]), suit));
    Fillers(5, 5, CardSet{});
    EndSwap();
    Shuffle(5);
  }

  void FullHousePlan() {
    const int r = Uniform(0, 12);
    PlaceThree(r);
    const int r2 = OtherRank(r);
    Place(3, LowSuits(r2));
    Place(4, HighSuits(r2));
    CardSet ex;
    ex.AddRank(r);
    ex.AddRank(r2);
    Fillers(5, 5, ex);
    if (Uniform(0, 1) == 1) {
      if (Uniform(0, 2) == 0) {
        std::swap(bak_[0], bak_[5]);
      } else {
        std::swap(bak_[3], bak_[5]);
        if (Uniform(0, 1) == 1) std::swap(bak_[4], bak_[6]);
      }
    }
    Shuffle(5);
  }

  void FourPlan() {
    const int r = Uniform(0, 12);
    for (int s = 0; s < 4; ++s) Place(s, Code(r, s));
    Fillers(4, 4, CardSet{});
    if (Uniform(0, 1) == 1) std::swap(bak_[Uniform(0, 3)], bak_[5]);
    Shuffle(5);
  }

  void StraightFlushPlan() {
    const int low = Uniform(0, 8);
    const int suit = Uniform(0, 3);
    for (int k = 0; k < 5; ++k) Place(k, Code(low + k, suit));
    CardSet ex;
    ex.AddRank((low + 5) % 13);              // the aces above nine to king
    ex.AddRank(low == 0 ? cards::kAce : low - 1);  // the aces again below ace to five
    Fillers(5, 0, ex, suit);
    EndSwap();
    Shuffle(5);
  }

  void RoyalFlushPlan() {
    static constexpr int kRoyal[4][5] = {
        {37, 41, 45, 49, 1}, {38, 42, 46, 50, 2}, {39, 43, 47, 51, 3}, {40, 44, 48, 52, 4}};
    const int suit = Uniform(0, 3);
    for (int k = 0; k < 5; ++k) Place(k, kRoyal[suit][k]);
    CardSet ex;
    ex.AddRank(8);  // the nines: no king-high straight flush in the stream
    Fillers(5, 0, ex, suit, /*logAgain=*/true);
    EndSwap();
    Shuffle(5);
  }

  // Five cards of five different ranks, dealt again until they form no class either.
  void LosingDeal() {
    g_.WinKindBak = 0;
    std::fill(bak_.begin() + 2, bak_.end(), 0);
    do {
      for (int k = 0; k < 5; ++k) {
        for (;;) {
          int t;
          do t = Uniform(1, 52);
          while (std::find(bak_.begin(), bak_.begin() + 5, t) != bak_.begin() + 5);
          Place(k, t);
          const auto end = g_.PokerBakNum1.begin() + k;
          if (std::find(g_.PokerBakNum1.begin(), end, g_.PokerBakNum1[k]) == end) break;
        }
      }
      std::copy(bak_.begin(), bak_.begin() + 5, SPoker::Fin.begin());
      g_.PokerWin1();
    } while (GMain::WinKind != 0);
  }

  void WinningDeal() {
    const int a = Uniform(0, 999);
    static constexpr int kClassTop[9] = {420, 630, 760, 860, 926, 970, 990, 997, 999};
    g_.WinKindBak = 1 + static_cast<int>(std::lower_bound(std::begin(kClassTop), std::end(kClassTop), a) -
                                         std::begin(kClassTop));
    std::fill(bak_.begin() + 2, bak_.end(), 0);
    switch (g_.WinKindBak) {
      case 1: PairPlan(); break;
      case 2: TwoPairPlan(); break;
      case 3: TripsPlan(); break;
      case 4: StraightPlan(); break;
      case 5: FlushPlan(); break;
      case 6: FullHousePlan(); break;
      case 7: FourPlan(); break;
      case 8: StraightFlushPlan(); break;
      case 9: RoyalFlushPlan(); break;
    }
    g_.PokerBakNum_Proc();  // the moves and the shuffle changed places
    std::copy(bak_.begin(), bak_.begin() + 5, SPoker::Fin.begin());
  }

  // A winning plan's draw: the replaced cards take the stream in order, from either end.
  void PlannedDraw() {
    const bool fromRight = Uniform(0, 1) == 1;
    int n = 5;
    for (int i = 0; i < 5; ++i) {
      const int k = fromRight ? 4 - i : i;
      if (SBox::Mode[k] == 2) continue;
      SBox::Mode[k] = 0;
      SPoker::SW[k] = 4;
      SPoker::Fin[k] = bak_[n++];
    }
  }

  // A losing plan's draw: random replacements, refused above two pair and, even then, accepted
  // only on the toss of a coin.
  void LosingDraw() {
    std::array<int, 5> holds;
    std::copy(SBox::Mode.begin(), SBox::Mode.begin() + 5, holds.begin());
    for (int k = 0; k < 5; ++k)
      if (holds[k] == 2) bak_[k + 5] = SPoker::Fin[k];
    for (;;) {
      for (int k = 0; k < 5; ++k) {
        if (holds[k] == 2) continue;
        int t;
        do t = Uniform(1, 52);
        while (InPlan(t));
        bak_[k + 5] = t;
      }
      std::copy(bak_.begin() + 5, bak_.end(), SPoker::Fin.begin());
      g_.PokerWin1();
      std::copy(holds.begin(), holds.end(), SBox::Mode.begin());
      if (GMain::WinKind <= 2 && Uniform(0, 1) == 1) break;
    }
    for (int k = 0; k < 5; ++k) {
      if (holds[k] == 2) continue;
      SBox::Mode[k] = 0;
      SPoker::SW[k] = 4;
    }
  }

 private:
  GMain& g_;
  std::array<int, 10>& bak_;
};

}  // namespace

void GMain::Fin_Proc(int Step) {
  Dealer d(*this);
  if (Step == 1) {
    if (d.Uniform(0, 3) != 0)
      d.LosingDeal();
    else
      d.WinningDeal();
  } else if (Step == 2) {
    if (WinKindBak != 0)
      d.PlannedDraw();
    else
      d.LosingDraw();
  }
}
