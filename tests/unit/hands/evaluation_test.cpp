// The machine's verdict on the hands that matter at the edges of the classes: the class, the
// boxes it marks, and what the final evaluation pays.
#include <gtest/gtest.h>

#include <string>

#include "core/gmain.h"
#include "table/sbox.h"
#include "table/spoker.h"

namespace {

// "Ta" is the ten of suit 0; ranks A23456789TJQK, suits a b c d for 0..3.
int Card(const std::string& s) {
  const int rank = static_cast<int>(std::string("A23456789TJQK").find(s[0]));
  return 4 * rank + (s[1] - 'a') + 1;
}

void Show(const std::string& hand) {
  for (int i = 0; i < 5; ++i) SPoker::Fin[i] = Card(hand.substr(3 * i, 2));
}

std::string Marks() {
  std::string m;
  for (int i = 0; i < 5; ++i) m += static_cast<char>('0' + SBox::Mode[i]);
  return m;
}

class Evaluation : public ::testing::Test {
 protected:
  void SetUp() override {
    SPoker::ResetStatics();
    SBox::ResetStatics();
    GMain::Bet = 1;
  }
  GMain g;
};

struct Case {
  const char* hand;
  int kind;
  const char* marks;  // as PokerWin1 leaves the boxes
};

TEST_F(Evaluation, ClassesAndMarksAtTheEdges) {
  const Case cases[] = {
      {"Aa 2b 3c 4d 5a", 4, "11111"},  // ace low straight
      {"Ab 2b 3b 4b 5b", 8, "11111"},  // ace low straight flush
      {"Ta Jb Qc Kd Aa", 4, "11111"},  // ace high straight
      {"Tc Jc Qc Kc Ac", 9, "11111"},  // royal, never a straight flush
      {"Ac Tc Kc Jc Qc", 9, "11111"},
      {"Ja Qb Kc Ad 2a", 0, "00000"},  // no straight round the corner
      {"Aa 7b Ac 3d 9a", 1, "10100"},  // a pair of aces
      {"Ta 7b Tc 3d 9a", 0, "00000"},  // a pair of tens pays nothing
      {"2a 9b 4c Qd Qa", 1, "00011"},
      {"Ka Kb Kc 2d 2a", 6, "11111"},  // full house
      {"Ka 5b Kc 2d Kd", 3, "10101"},  // trips: only the three kings
      {"2a 2b 2c 9d Ka", 3, "11100"},
      {"7a 7b 7c 7d Qa", 7, "11110"},  // the queen's box stays dark wherever it stands
      {"Qa 7b 7c 7d 7a", 7, "01111"},
      {"7a 7b Qa 7c 7d", 7, "11011"},
      {"Ja 5b Jc 5d 9a", 2, "11110"},  // two pair of jacks and fives, not a pair of jacks
      {"9a Ja 5b Jc 5d", 2, "01111"},
      {"2d 9d 5d Kd 7d", 5, "11111"},  // flush
      {"9a Tb Jc Qd Kd", 4, "11111"},
      {"9d Td Jd Qd Kd", 8, "11111"},  // king high straight flush
      {"2a 5b 8c Jd Ka", 0, "00000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    Show(c.hand);
    SBox::Mode = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2};  // holds are overwritten
    g.PokerWin1();
    EXPECT_EQ(GMain::WinKind, c.kind);
    EXPECT_EQ(Marks(), c.marks);
  }
}

TEST_F(Evaluation, FinalHandMarksThreeAndPaysDealtHandMarksOneAndPaysNothing) {
  Show("Ka 5b Kc 2d Kd");
  GMain::WinPaid = 0;
  g.PokerWin1();
  EXPECT_EQ(Marks(), "10101");
  EXPECT_EQ(GMain::WinPaid, 0);
  g.PokerWin();
  EXPECT_EQ(GMain::WinKind, 3);
  EXPECT_EQ(Marks(), "30303");
  EXPECT_EQ(GMain::WinPaid, 30);
  EXPECT_EQ(g.FinNum1, (std::array<int, 5>{13, 5, 13, 2, 13}));
}

TEST_F(Evaluation, FinalHandWithoutClassLeavesTheWinAlone) {
  Show("Ta 7b Tc 3d 9a");
  GMain::WinPaid = 777;
  g.PokerWin();
  EXPECT_EQ(GMain::WinKind, 0);
  EXPECT_EQ(GMain::WinPaid, 777);
  EXPECT_EQ(Marks(), "00000");
}

TEST_F(Evaluation, TopLevelPaysFromTheLastRowOfThePayTable) {
  GMain::Bet = 19;
  Show("Tc Jc Qc Kc Ac");
  g.PokerWin();
  EXPECT_EQ(GMain::WinPaid, 300000);
  Show("Aa 7b Ac 3d 9a");
  g.PokerWin();
  EXPECT_EQ(GMain::WinPaid, 1000);
  GMain::Bet = 18;
  Show("9d Td Jd Qd Kd");
  g.PokerWin();
  EXPECT_EQ(GMain::WinPaid, 45000);
}

TEST_F(Evaluation, RankNumbersOfTheDealPlanTreatAnEmptyEntryAsNoRank) {
  g.PokerBak = {0, 1, 4, 5, 36, 37, 41, 45, 49, 52};
  g.PokerBakNum_Proc();
  EXPECT_EQ(g.PokerBakNum1, (std::array<int, 10>{0, 1, 1, 2, 9, 10, 11, 12, 13, 13}));
}

}  // namespace
