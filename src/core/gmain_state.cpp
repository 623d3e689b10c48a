// The machine state of the core as one table: its values at program start, and the names under
// which snapshots, the headless runner's `set` and its conditions see it.
#include "core/gmain.h"

namespace {

// One row ties a reported name to the static it stands for and to its start value. ResetStatics
// and DescribeStatics both walk these rows, so a scalar added here is reset and reported together,
// and one left out is missed by both loops.
struct ScalarStatic {
  const char* name;
  // Address of the GMain static itself. The rows are const but the int they point to is not, which
  // is what lets ResetStatics write through them.
  int* value;
  int initial;
};

// Names are stored without the "GMain." prefix. Every scalar starts at 0 except ChineseOrEnglish:
// its 2 selects the English captions, since display::Chinese() is true for 1 alone.
const ScalarStatic kScalars[] = {
    {"GameStep", &GMain::GameStep, 0},
    {"Credits", &GMain::Credits, 0},
    {"D1or10or100", &GMain::D1or10or100, 0},
    {"Bet", &GMain::Bet, 0},
    {"TotalBet", &GMain::TotalBet, 0},
    {"WinPaid", &GMain::WinPaid, 0},
    {"WinKind", &GMain::WinKind, 0},
    {"WinPaidCanToCredit", &GMain::WinPaidCanToCredit, 0},
    {"UnloadResourcesSW", &GMain::UnloadResourcesSW, 0},
    {"NowIsDoubleUp", &GMain::NowIsDoubleUp, 0},
    {"Winx50", &GMain::Winx50, 0},
    {"ChineseOrEnglish", &GMain::ChineseOrEnglish, 2},
    {"ButtonStartSW", &GMain::ButtonStartSW, 0},
    {"ButtonBetSW", &GMain::ButtonBetSW, 0},
    {"ButtonBetLineSW", &GMain::ButtonBetLineSW, 0},
    {"ButtonBetMaxSW", &GMain::ButtonBetMaxSW, 0},
    {"ButtonExitSW", &GMain::ButtonExitSW, 0},
    {"ButtonStop1SW", &GMain::ButtonStop1SW, 0},
    {"ButtonStop2SW", &GMain::ButtonStop2SW, 0},
    {"ButtonStop3SW", &GMain::ButtonStop3SW, 0},
    {"ButtonScoreSW", &GMain::ButtonScoreSW, 0},
    {"ButtonBigSW", &GMain::ButtonBigSW, 0},
    {"ButtonSmallSW", &GMain::ButtonSmallSW, 0},
    {"ButtonAutoSW", &GMain::ButtonAutoSW, 0},
    {"ButtonYesSW", &GMain::ButtonYesSW, 0},
    {"ButtonNoSW", &GMain::ButtonNoSW, 0},
    {"ButtonChineseSW", &GMain::ButtonChineseSW, 0},
    {"ButtonEnglishSW", &GMain::ButtonEnglishSW, 0},
    {"ButtonDoubleSW", &GMain::ButtonDoubleSW, 0},
    {"ButtonNoMoneyYesSW", &GMain::ButtonNoMoneyYesSW, 0},
    {"ButtonExitNoMoneyYesSW", &GMain::ButtonExitNoMoneyYesSW, 0},
    {"ButtonExitNoMoneyNoSW", &GMain::ButtonExitNoMoneyNoSW, 0},
    {"ButtonWelcomeGoSW", &GMain::ButtonWelcomeGoSW, 0},
    {"ButtonTksExitSW", &GMain::ButtonTksExitSW, 0},
    {"ButtonStartCanP", &GMain::ButtonStartCanP, 0},
    {"ButtonBetCanP", &GMain::ButtonBetCanP, 0},
    {"ButtonBetLineCanP", &GMain::ButtonBetLineCanP, 0},
    {"ButtonBetMaxCanP", &GMain::ButtonBetMaxCanP, 0},
    {"ButtonExitCanP", &GMain::ButtonExitCanP, 0},
    {"ButtonStop1CanP", &GMain::ButtonStop1CanP, 0},
    {"ButtonStop2CanP", &GMain::ButtonStop2CanP, 0},
    {"ButtonStop3CanP", &GMain::ButtonStop3CanP, 0},
    {"ButtonScoreCanP", &GMain::ButtonScoreCanP, 0},
    {"ButtonBigCanP", &GMain::ButtonBigCanP, 0},
    {"ButtonSmallCanP", &GMain::ButtonSmallCanP, 0},
    {"ButtonAutoCanP", &GMain::ButtonAutoCanP, 0},
    {"ButtonYesCanP", &GMain::ButtonYesCanP, 0},
    {"ButtonNoCanP", &GMain::ButtonNoCanP, 0},
    {"ButtonChineseCanP", &GMain::ButtonChineseCanP, 0},
    {"ButtonEnglishCanP", &GMain::ButtonEnglishCanP, 0},
    {"ButtonDoubleCanP", &GMain::ButtonDoubleCanP, 0},
    {"ButtonNoMoneyYesCanP", &GMain::ButtonNoMoneyYesCanP, 0},
    {"ButtonExitNoMoneyYesCanP", &GMain::ButtonExitNoMoneyYesCanP, 0},
    {"ButtonExitNoMoneyNoCanP", &GMain::ButtonExitNoMoneyNoCanP, 0},
};

}  // namespace

// Statics outlive the objects that use them, so without this a second run in the same process
// would begin with the credits, step and button switches of the first.
void GMain::ResetStatics() {
  for (const ScalarStatic& s : kScalars) *s.value = s.initial;
  // Zero is the card back in SDouPoker::Draw, not the empty slot, which is code 53.
  PokerData = {};
  PokerOpen = kInitialPokerOpen;
}

void GMain::DescribeStatics(engine::StateTable& t) {
  // The std::string is needed because two C strings cannot be joined with +; the row "Bet" is
  // reported as "GMain.Bet".
  for (const ScalarStatic& s : kScalars) t.Int(std::string("GMain.") + s.name, s.value);
  // The count must match the array: slots 0 to 9 are in use, 5 to 9 holding the double-up history.
  t.Int("GMain.PokerData", PokerData.data(), 10);
  t.Int("GMain.PokerOpen", PokerOpen.data(), 10);
}
