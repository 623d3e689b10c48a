// Every scene-script kind of the game, bound by the name the scene data uses. Adding a class
// to the game means adding one line here.
#include "game/scripts.h"

#include "ads/adbanner.h"
#include "ads/adinterstitial.h"
#include "ads/scallcs.h"
#include "controls/sbutton.h"
#include "core/gmain.h"
#include "display/sbackground.h"
#include "display/sbetnum.h"
#include "display/screditsnum.h"
#include "display/sexitgame.h"
#include "display/sexitnomoney.h"
#include "display/sledword.h"
#include "display/slight.h"
#include "display/sloading.h"
#include "display/snomoney.h"
#include "display/standrexlogo.h"
#include "display/sthankyou.h"
#include "display/stotalbetnum.h"
#include "display/swelcome.h"
#include "display/swinnerpaidnum.h"
#include "display/sword.h"
#include "doubleup/sdoublebg.h"
#include "doubleup/sdoupoker.h"
#include "doubleup/sdublegirl.h"
#include "doubleup/sdubleup.h"
#include "doubleup/sdublewinlose.h"
#include "doubleup/sdubleword.h"
#include "table/sbox.h"
#include "table/spoker.h"

namespace game {

// Hands out one shared table that pairs each string name with the C++ class given as the template
// argument beside it. The table is built inside the function on the first call, and later calls
// return the same object, so no caller depends on the order in which globals of other source files
// are initialised.
const engine::ScriptTable& ScriptClasses() {
  // The quoted name and the template argument are independent: the compiler checks that the class
  // exists, but not that the string matches the scene data. When a class is renamed in C++, its
  // string must stay as the scene data spells it. The braced list copies its entries into the
  // vector, so ScriptClass has to stay copyable.
  static const engine::ScriptTable table(std::vector<engine::ScriptClass>{
      // The machine core.
      engine::Script<GMain>("GMain"),
      // Meters, screens, lamps and captions.
      engine::Script<SCreditsNum>("SCreditsNum"),
      engine::Script<SWinnerPaidNum>("SWinnerPaidNum"),
      engine::Script<STotalBetNum>("STotalBetNum"),
      engine::Script<SBetNum>("SBetNum"),
      engine::Script<SWelcome>("SWelcome"),
      engine::Script<SLoading>("SLoading"),
      engine::Script<SNoMoney>("SNoMoney"),
      engine::Script<SExitGame>("SExitGame"),
      engine::Script<SExitNoMoney>("SExitNoMoney"),
      engine::Script<SThankYou>("SThankYou"),
      engine::Script<STandrexLogo>("STandrexLogo"),
      engine::Script<SLight>("SLight"),
      engine::Script<SWord>("SWord"),
      engine::Script<SLEDword>("SLEDword"),
      engine::Script<SBackground>("SBackground"),
      // Adverts.
      engine::Script<SCallCS>("SCallCS"),
      engine::Script<AdBanner>("AdBanner"),
      engine::Script<AdInterstitial>("AdInterstitial"),
      // Double-up.
      engine::Script<SDubleUp>("SDubleUp"),
      engine::Script<SDouPoker>("SDouPoker"),
      engine::Script<SDubleGirl>("SDubleGirl"),
      engine::Script<SDubleWord>("SDubleWord"),
      engine::Script<SDubleWinLose>("SDubleWinLose"),
      engine::Script<SDoubleBG>("SDoubleBG"),
      // Controls and the card table.
      engine::Script<SButton>("SButton"),
      engine::Script<SPoker>("SPoker"),
      engine::Script<SBox>("SBox"),
  });
  // The reference stays valid until static objects are destroyed at program exit, so callers may
  // keep it without copying the table.
  return table;
}

}  // namespace game
