// The pop-up screens on their own: each created from its template as the game creates it, driven
// by the switches the buttons would set.
#include <gtest/gtest.h>

#include <string>

#include "ads/scallcs.h"
#include "core/gmain.h"
#include "display/sexitgame.h"
#include "display/sexitnomoney.h"
#include "display/snomoney.h"
#include "display/sthankyou.h"
#include "display/swelcome.h"
#include "display_world.h"

using display_test::DisplayWorld;
using display_test::kDt;

namespace {

// Runs frames until `done` holds; the seconds it took, or -1 after `limit` seconds.
template <class F>
double SecondsUntil(DisplayWorld& w, F done, double limit = 10) {
  double t = 0;
  while (!done()) {
    if (t > limit) return -1;
    w.Frames(1);
    t += kDt;
  }
  return t;
}

TEST(WelcomeTest, CountsFiveSecondsWhileTheIndicatorBlinksThenSendsTheIndicatorBack) {
  DisplayWorld w;
  ASSERT_NE(w.world().CreateFromTemplate("Prefabs/Welcome"), nullptr);
  w.Frames(1);
  EXPECT_EQ(SCallCS::CallAdBanner, 3);  // the banner hides behind the welcome
  EXPECT_EQ(w.Object("Welcome").mainTexture(), 1);
  engine::GameObject& loading = w.Object("Loading");
  EXPECT_TRUE(loading.rendererEnabled());

  // 0.15 s phases, the first change switching the indicator off.
  double firstOff = SecondsUntil(w, [&] { return !loading.rendererEnabled(); });
  EXPECT_NEAR(firstOff, 0.15, 2 * kDt);
  double backOn = SecondsUntil(w, [&] { return loading.rendererEnabled(); });
  EXPECT_NEAR(backOn, 0.15, 2 * kDt);

  double rest = SecondsUntil(w, [] { return SWelcome::SW != 0; });
  EXPECT_GE(firstOff + backOn + rest, 5.0);
  EXPECT_LE(firstOff + backOn + rest, 5.0 + 3 * kDt);
  w.Frames(1);
  EXPECT_EQ(SWelcome::SW, 2);  // the go button is next; nothing here moves it
  EXPECT_EQ(loading.position().z, -3);
  EXPECT_EQ(loading.position().x, 512);
  EXPECT_EQ(loading.position().y, 100);
  const bool frozen = loading.rendererEnabled();
  w.Run(1);
  EXPECT_EQ(loading.rendererEnabled(), frozen);  // it stops blinking where it was
  EXPECT_TRUE(w.Alive("Welcome"));
}

TEST(WelcomeTest, ClosesOneSecondAfterThePressShowingTheBannerAndLoadingTheNextInterstitial) {
  DisplayWorld w;
  w.world().CreateFromTemplate("Prefabs/Welcome");
  w.Run(5.5);
  SWelcome::SW = 3;  // the go button has come forward
  w.Run(2);
  EXPECT_TRUE(w.Alive("Welcome"));  // it waits for the player
  SCallCS::CallAdBanner = SCallCS::CallAdInterstitial = 0;

  SWelcome::SW = 5;  // the press has taken effect
  w.Frames(1);
  EXPECT_EQ(w.Object("Welcome").mainTexture(), 2);
  EXPECT_EQ(SWelcome::SW, 6);
  double closed = SecondsUntil(w, [&] { return !w.Alive("Welcome"); });
  EXPECT_GE(closed + kDt, 1.0);
  EXPECT_LE(closed, 1.0 + 2 * kDt);
  EXPECT_EQ(SWelcome::SW, 0);
  EXPECT_EQ(SCallCS::CallAdBanner, 2);
  EXPECT_EQ(SCallCS::CallAdInterstitial, 1);
  EXPECT_EQ(GMain::UnloadResourcesSW, 1);
  w.Frames(1);
  EXPECT_EQ(w.world().FindObject("Loading"), nullptr);  // gone with its screen
  EXPECT_EQ(w.world().FindObject("ButtonWelcomeGo"), nullptr);
}

struct DialogCase {
  const char* path;
  const char* name;
  int* sw;
  int* enable1;
  int* enable2;
};

class DialogTest : public ::testing::TestWithParam<DialogCase> {};

TEST_P(DialogTest, EnablesItsAnswersAndClosesOnRequestTwo) {
  const DialogCase& c = GetParam();
  DisplayWorld w;
  *c.enable1 = *c.enable2 = 1;
  w.world().CreateFromTemplate(c.path);
  w.Frames(1);
  EXPECT_EQ(*c.sw, 1);
  EXPECT_EQ(*c.enable1, 0);
  EXPECT_EQ(*c.enable2, 0);
  w.Run(3);
  EXPECT_TRUE(w.Alive(c.name));
  EXPECT_EQ(*c.sw, 1);
  EXPECT_EQ(GMain::UnloadResourcesSW, 0);

  *c.sw = 2;
  w.Frames(1);
  EXPECT_EQ(*c.sw, 0);
  EXPECT_EQ(GMain::UnloadResourcesSW, 1);
  EXPECT_EQ(w.world().FindObject(c.name), nullptr);
  EXPECT_EQ(w.world().objects().size(), 0u);  // its buttons went with it
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogTest,
    ::testing::Values(
        DialogCase{"Prefabs/NoMoney", "NoMoney", &SNoMoney::SW, &GMain::ButtonNoMoneyYesCanP,
                   &GMain::ButtonNoMoneyYesCanP},
        DialogCase{"Prefabs/ExitGame", "ExitGame", &SExitGame::SW, &GMain::ButtonYesCanP, &GMain::ButtonNoCanP},
        DialogCase{"Prefabs/ExitNoMoney", "ExitNoMoney", &SExitNoMoney::SW, &GMain::ButtonExitNoMoneyYesCanP,
                   &GMain::ButtonExitNoMoneyNoCanP}));

TEST(ExitGameTest, FlipsTheButtonsPhaseEveryThreeTenthsAndTheNextScreenCarriesItOn) {
  DisplayWorld w;
  w.world().CreateFromTemplate("Prefabs/ExitGame");
  w.Frames(1);
  double t = SecondsUntil(w, [] { return SExitGame::FlashSW == 1; });
  EXPECT_NEAR(t, 0.3, 2 * kDt);
  for (int i = 0; i < 10; ++i) {
    const int prev = SExitGame::FlashSW;
    double period = SecondsUntil(w, [&] { return SExitGame::FlashSW != prev; });
    EXPECT_GE(period, 0.3);
    EXPECT_LE(period, 0.3 + 2 * kDt);
  }

  SExitGame::SW = 2;
  w.Frames(1);
  const int phase = SExitGame::FlashSW;
  w.world().CreateFromTemplate("Prefabs/ExitGame");
  w.Frames(1);
  EXPECT_EQ(SExitGame::FlashSW, phase);
}

TEST(ThankYouTest, ShowsTheNeutralPictureForOneSecondThenTheLanguageAndNeverCloses) {
  DisplayWorld w;
  w.world().CreateFromTemplate("Prefabs/ThankYou");
  w.Frames(1);
  EXPECT_EQ(SCallCS::CallAdBanner, 3);
  EXPECT_EQ(w.Object("ThankYou").mainTexture(), 2);
  double t = SecondsUntil(w, [] { return SThankYou::SW != 0; });
  EXPECT_GE(t + kDt, 1.0);
  EXPECT_LE(t, 1.0 + 2 * kDt);
  EXPECT_EQ(w.Object("ThankYou").mainTexture(), 1);
  SThankYou::SW = 2;  // the exit button came forward
  w.Run(30);
  EXPECT_TRUE(w.Alive("ThankYou"));
  EXPECT_EQ(w.Object("ThankYou").mainTexture(), 1);
}

TEST(LogoTest, LastsOneSecondPlusThreeThenClosesWithTheBannerShownAndANewInterstitialLoading) {
  DisplayWorld w;
  w.world().CreateFromTemplate("Prefabs/PelkLogo");
  w.Frames(1);
  engine::GameObject& logo = w.Object("PelkLogo");
  EXPECT_EQ(logo.mainTexture(), 2);
  double neutral = SecondsUntil(w, [&] { return logo.mainTexture() != 2; });
  EXPECT_NEAR(neutral, 1.0, 3 * kDt);
  EXPECT_EQ(logo.mainTexture(), 1);
  EXPECT_EQ(SCallCS::CallAdBanner, 0);
  double language = SecondsUntil(w, [&] { return !w.Alive("PelkLogo"); });
  EXPECT_NEAR(language, 3.0, 3 * kDt);
  EXPECT_EQ(SCallCS::CallAdBanner, 2);
  EXPECT_EQ(SCallCS::CallAdInterstitial, 1);
  EXPECT_EQ(GMain::UnloadResourcesSW, 1);
}

struct LanguageCase {
  const char* path;
  const char* name;
  double settle;  // seconds until the language picture is up
};

class ScreenLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(ScreenLanguageTest, ChineseShowsPictureZeroAndEnglishPictureOne) {
  for (int language : {1, 2}) {
    DisplayWorld w;
    GMain::ChineseOrEnglish = language;
    w.world().CreateFromTemplate(GetParam().path);
    w.Run(GetParam().settle);
    EXPECT_EQ(w.Object(GetParam().name).mainTexture(), language - 1) << "language " << language;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLanguageTest,
                         ::testing::Values(LanguageCase{"Prefabs/Welcome", "Welcome", 0.1},
                                           LanguageCase{"Prefabs/ThankYou", "ThankYou", 1.2},
                                           LanguageCase{"Prefabs/PelkLogo", "PelkLogo", 1.2}));

// With the machine itself: out of credits at the bet step gives one offer, however long it is up.
TEST(NoMoneyTest, TheMachineOpensNoSecondOfferWhileOneIsUp) {
  DisplayWorld w(R"({"name":"GMain","script":"GMain","position":[0,0,0],"audio":{"Brasko08":"sounds/beep.wav",
                     "Brasko10":"sounds/beep.wav","Brasko11":"sounds/beep.wav","TolvanScore":"sounds/beep.wav"}})");
  w.Frames(2);
  ASSERT_EQ(GMain::GameStep, 100);
  GMain::Credits = 0;
  auto offers = [&] {
    int n = 0;
    for (engine::GameObject* o : w.world().objects()) n += o->name() == "NoMoney" && !o->destroyRequested();
    return n;
  };
  for (int i = 0; i < 300; ++i) {
    w.Frames(1);
    ASSERT_LE(offers(), 1) << "frame " << i;
  }
  EXPECT_EQ(offers(), 1);
  EXPECT_EQ(SNoMoney::SW, 1);
}

}  // namespace
