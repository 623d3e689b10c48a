// The rank table of the evaluator: for every five ranks in their positions, the class they make
// before the suits are looked at, and the positions that make it.
#include "hands/evaluate.h"

namespace hands::detail {
namespace {

uint8_t RankEntry(const std::array<int, 5>& r) {
  std::array<int, 13> count{};
  for (int x : r) ++count[x];
  unsigned paired = 0;
  int sharing = 0, largest = 0;  // cards that share their rank; the largest group
  for (int p = 0; p < 5; ++p) {
    paired |= static_cast<unsigned>(count[r[p]] >= 2) << p;
    sharing += count[r[p]] >= 2 ? 1 : 0;
    largest = count[r[p]] > largest ? count[r[p]] : largest;
  }
  int kind = 0;
  unsigned marks = paired;
  if (sharing == 0) {
    unsigned ranks = 0;
    for (int x : r) ranks |= 1u << x;
    const bool tenToAce = ranks == ((1u << cards::kAce) | (0xFu << cards::kTen));
    const bool run = tenToAce || ranks == (ranks & (0u - ranks)) * 0x1Fu;
    kind = tenToAce ? kTenToAceRun : run ? 4 : 0;
    marks = run ? 0x1Fu : 0;
  } else if (sharing == 2) {  // one pair: it pays from the jacks up, and for the aces
    int rank = 0;
    for (int x : r) rank = count[x] == 2 ? x : rank;
    kind = rank == cards::kAce || rank >= cards::kJack ? 1 : 0;
    marks = kind ? paired : 0;
  } else {
    kind = largest == 4 ? 7 : sharing == 5 ? 6 : sharing == 3 ? 3 : 2;
  }
  return static_cast<uint8_t>(kind | marks << 3);
}

std::array<uint8_t, kRankTuples> BuildRankTable() {
  std::array<uint8_t, kRankTuples> t{};
  for (int index = 0; index < kRankTuples; ++index) {
    std::array<int, 5> r;
    for (int p = 0, rest = index; p < 5; ++p, rest /= 13) r[p] = rest % 13;
    if (r[0] == r[1] && r[1] == r[2] && r[2] == r[3] && r[3] == r[4]) continue;  // five of a rank
    t[index] = RankEntry(r);
  }
  return t;
}

}  // namespace

const std::array<uint8_t, kRankTuples> kRankTable = BuildRankTable();

}  // namespace hands::detail
