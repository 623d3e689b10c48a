// The house-ads backend: loads that complete, fail or never finish; the banner's anchors; the
// interstitial's countdown; and the headless runner's clock running on behind an interstitial.
#include <gtest/gtest.h>

#include <sstream>

#include "ads_fixture.h"
#include "platform/headless/runner.h"

namespace adstest {
namespace {

using Loads = ads::HouseAdsOptions::Loads;

// The rect holds the banner's centre, then its width and height, with y counted up from the bottom
// edge. A 320 by 50 banner at Bottom therefore has y 25, half its own height, and not 0.
struct Anchor {
  ads::AdPosition position;
  ads::AdSize size;
  ads::AdRect rect;
};

class BannerRectTest : public ::testing::TestWithParam<Anchor> {};

TEST_P(BannerRectTest, SitsInItsCornerOrEdgeInItsSize) {
  EXPECT_EQ(ads::BannerRect(GetParam().size, GetParam().position), GetParam().rect);
}

// The values describe a screen 1024 wide and 600 high. A 50 high banner at Top gets y 600 - 25 =
// 575, and the 728 wide one at TopRight gets x 1024 - 364 = 660. The smart banner takes the full
// width of 1024.
INSTANTIATE_TEST_SUITE_P(
    Anchors, BannerRectTest,
    ::testing::Values(Anchor{ads::AdPosition::Top, ads::AdSize::Banner(), {512, 575, 320, 50}},
                      Anchor{ads::AdPosition::Bottom, ads::AdSize::Banner(), {512, 25, 320, 50}},
                      Anchor{ads::AdPosition::TopLeft, ads::AdSize::FullBanner(), {234, 570, 468, 60}},
                      Anchor{ads::AdPosition::TopRight, ads::AdSize::Leaderboard(), {660, 555, 728, 90}},
                      Anchor{ads::AdPosition::BottomLeft, ads::AdSize::MediumRectangle(), {150, 125, 300, 250}},
                      Anchor{ads::AdPosition::BottomRight, ads::AdSize::Banner(), {864, 25, 320, 50}},
                      Anchor{ads::AdPosition::Top, ads::AdSize::SmartBanner(), {512, 575, 1024, 50}}));

// The braces give the load outcome, the load delay and the interstitial's countdown, both in
// seconds. Creating an advert does not start a load, so both kinds report "none" until LoadAd.
TEST(HouseAdsTest, ALoadCompletesAfterItsDelay) {
  ads::HouseAds house({Loads::Complete, 0.5, 5});
  auto banner = house.CreateBannerView("b", ads::AdSize::Banner(), ads::AdPosition::Top);
  auto interstitial = house.CreateInterstitial("i");
  EXPECT_EQ(house.Describe(), (nlohmann::json{{"banner", "none"}, {"interstitial", "none"}}));
  banner->LoadAd({});
  interstitial->LoadAd({});
  house.Advance(0.4);
  EXPECT_EQ(house.Describe(), (nlohmann::json{{"banner", "loading"}, {"interstitial", "loading"}}));
  EXPECT_FALSE(interstitial->IsLoaded());
  // 0.4 + 0.1 lands exactly on the delay of 0.5, so a load has to complete on reaching its delay
  // and not only after passing it.
  house.Advance(0.1);
  EXPECT_EQ(house.Describe(), (nlohmann::json{{"banner", "loaded"}, {"interstitial", "loaded"}}));
  EXPECT_TRUE(interstitial->IsLoaded());
  EXPECT_TRUE(house.VisibleBanners().empty()) << "a loaded banner waits to be shown";
}

// A failed load falls back to "none", the state before LoadAd, while one that never finishes stays
// "loading". The 60 seconds are 120 times the delay, so neither result comes from looking too
// early.
TEST(HouseAdsTest, LoadsToldToFailOrNeverToFinishLeaveNothingToShow) {
  for (Loads loads : {Loads::Fail, Loads::Never}) {
    ads::HouseAds house({loads, 0.5, 5});
    auto banner = house.CreateBannerView("b", ads::AdSize::Banner(), ads::AdPosition::Top);
    auto interstitial = house.CreateInterstitial("i");
    banner->LoadAd({});
    interstitial->LoadAd({});
    // Show is called while the load is still pending. That request must not put the banner on
    // screen later, when the load has failed or is still open.
    banner->Show();
    house.Advance(60);
    const char* state = loads == Loads::Fail ? "none" : "loading";
    EXPECT_EQ(house.Describe(), (nlohmann::json{{"banner", state}, {"interstitial", state}}));
    EXPECT_FALSE(interstitial->IsLoaded());
    // Showing an interstitial that has not loaded must leave the game running, since no countdown
    // would ever end the pause.
    interstitial->Show();
    EXPECT_FALSE(house.PausesGame());
    EXPECT_TRUE(house.VisibleBanners().empty());
  }
}

TEST(HouseAdsTest, TheInterstitialClosesWhenItsCountdownEndsOrWhenClosedAndIsSpent) {
  ads::HouseAds house({Loads::Complete, 0, 2});
  auto interstitial = house.CreateInterstitial("i");
  interstitial->LoadAd({});
  // The delay is zero here, and this small step gives the load time to complete. The countdown is
  // still the full 2.0 after Show, so it starts at Show and not at the load.
  house.Advance(0.01);
  interstitial->Show();
  EXPECT_EQ(house.InterstitialSecondsLeft(), 2.0);
  house.Advance(1.5);
  EXPECT_TRUE(house.PausesGame());
  EXPECT_DOUBLE_EQ(*house.InterstitialSecondsLeft(), 0.5);
  // The remaining 0.5 is used up exactly, so the advert closes when its countdown reaches zero,
  // without needing to go below it.
  house.Advance(0.5);
  EXPECT_FALSE(house.PausesGame());
  EXPECT_EQ(house.Describe()["interstitial"], "none");
  EXPECT_FALSE(interstitial->IsLoaded()) << "seen once, it must be loaded again";

  // The same object can be loaded and shown again after it was spent. This time it is closed by
  // hand with the whole countdown still left, and the pause must end at once.
  interstitial->LoadAd({});
  house.Advance(0.01);
  interstitial->Show();
  house.CloseInterstitial();
  EXPECT_FALSE(house.PausesGame());
}

TEST(HouseAdsTest, ACountdownOfZeroClosesTheInterstitialAtOnce) {
  ads::HouseAds house({Loads::Complete, 0, 0});
  auto interstitial = house.CreateInterstitial("i");
  interstitial->LoadAd({});
  house.Advance(0.01);
  // No Advance follows Show, so with a countdown of zero the pause must already be over when Show
  // returns.
  interstitial->Show();
  EXPECT_FALSE(house.PausesGame());
}

TEST(HouseAdsTest, ADestroyedAdvertLeavesTheScreen) {
  ads::HouseAds house({Loads::Complete, 0, 5});
  auto banner = house.CreateBannerView("b", ads::AdSize::Banner(), ads::AdPosition::Top);
  auto interstitial = house.CreateInterstitial("i");
  banner->LoadAd({});
  interstitial->LoadAd({});
  house.Advance(0.01);
  banner->Show();
  interstitial->Show();
  // Both adverts have been shown when they are destroyed. Destroying the interstitial must also
  // lift the pause, and both kinds go back to "none" although the test still holds the objects.
  banner->Destroy();
  interstitial->Destroy();
  EXPECT_TRUE(house.VisibleBanners().empty());
  EXPECT_FALSE(house.PausesGame());
  EXPECT_EQ(house.Describe(), (nlohmann::json{{"banner", "none"}, {"interstitial", "none"}}));
}

// Each test gets its own copy to adjust. PA_TEST_DATA has to be a string literal, because it is
// joined to "/ads" at compile time. The fixed seed keeps runs repeatable.
engine::LaunchOptions AdsScene() {
  engine::LaunchOptions o;
  o.sceneDir = PA_TEST_DATA "/ads";
  o.seed = 1;
  return o;
}

// The runner with the advert scene: the game stands still behind the interstitial while the
// runner's clock and the snapshot's time run on, and the advert closes itself.
TEST(HeadlessAdsTest, TheGameWaitsBehindTheInterstitialWhileTheRunnersClockRunsOn) {
  engine::LaunchOptions o = AdsScene();
  // Two seconds lie between the waits below: after 1 second the advert is still up, and after 1 +
  // 1.5 = 2.5 seconds it has closed and game frames have run again.
  o.adCountdown = 2;
  std::ostringstream out, err;
  engine::HeadlessRunner runner(o, game::ScriptClasses(), out, err);
  ASSERT_TRUE(runner.ok()) << err.str();
  // Writing 1 asks for a load and 2 asks for the show. The single frame at the end lets the game
  // act on the 2 before the frame count is noted.
  ASSERT_EQ(runner.RunScript("set SCallCS.CallAdInterstitial 1\nwait 1.5\nset SCallCS.CallAdInterstitial 2\nframes 1\n"),
            engine::kRunOk)
      << err.str();
  const int64_t shownAt = runner.world().frameCount();
  ASSERT_EQ(runner.RunScript("dump\n"), engine::kRunOk);
  auto showing = nlohmann::json::parse(out.str());
  EXPECT_EQ(showing["ads"]["interstitial"], "showing");

  ASSERT_EQ(runner.RunScript("wait 1\n"), engine::kRunOk);
  EXPECT_EQ(runner.world().frameCount(), shownAt) << "no game frame behind the interstitial";
  ASSERT_EQ(runner.RunScript("wait 1.5\n"), engine::kRunOk);
  EXPECT_GT(runner.world().frameCount(), shownAt) << "the countdown has closed it";
  EXPECT_NEAR(runner.clock(), 1.5 + 1.0 / 60 + 2.5, 1e-9);
  // The whole stream is parsed as one JSON document, so the first dump has to be cleared before
  // the second is written.
  out.str("");
  ASSERT_EQ(runner.RunScript("dump\n"), engine::kRunOk);
  auto after = nlohmann::json::parse(out.str());
  EXPECT_NEAR(after["time"].get<double>(), runner.clock(), 1e-9);
  EXPECT_EQ(after["ads"]["interstitial"], "none");
  EXPECT_EQ(after["ads"]["banner"], "loaded");
}

TEST(HeadlessAdsTest, ScriptsWaitForAndCheckTheAdvertsAsNumbers) {
  engine::LaunchOptions o = AdsScene();
  o.adCountdown = 0.5;
  std::ostringstream out, err;
  engine::HeadlessRunner runner(o, game::ScriptClasses(), out, err);
  ASSERT_TRUE(runner.ok()) << err.str();
  // Scripts see the states as numbers: 0 none, 1 loading, 2 loaded, 3 showing and, for a banner, 4
  // hidden. The interstitial goes 0, 1, 2, 3 and back to 0 when its 0.5 second countdown ends
  // inside the 0.6 allowed. The banner ends at 4, and the counters confirm that each request was
  // carried out once, not once a frame.
  EXPECT_EQ(runner.RunScript("expect Ads.banner == 0\nframes 1\nexpect Ads.banner == 1\nexpect Ads.bannerLoads == 1\n"
                             "set SCallCS.CallAdInterstitial 1\nuntil Ads.interstitial == 2 within 1.1\n"
                             "set SCallCS.CallAdInterstitial 2\nset SCallCS.CallAdBanner 2\nframes 1\n"
                             "expect Ads.interstitial == 3\nexpect Ads.banner == 3\nexpect Ads.interstitialShows == 1\n"
                             "until Ads.interstitial == 0 within 0.6\nset SCallCS.CallAdBanner 3\nframes 1\n"
                             "expect Ads.banner == 4\nexpect Ads.bannerShows == 1\nexpect Ads.bannerHides == 1\n"
                             "expect Ads.interstitialLoads == 1\n"),
            engine::kRunOk)
      << err.str();
}

// With adverts off the game's requests still go through, but the loads stay at "loading" even
// after 10 seconds, so the later show requests for both kinds have nothing to show.
TEST(HeadlessAdsTest, AdsOffNeverLoads) {
  engine::LaunchOptions o = AdsScene();
  o.ads = "off";
  std::ostringstream out, err;
  engine::HeadlessRunner runner(o, game::ScriptClasses(), out, err);
  ASSERT_TRUE(runner.ok()) << err.str();
  ASSERT_EQ(runner.RunScript("set SCallCS.CallAdInterstitial 1\nwait 10\nset SCallCS.CallAdInterstitial 2\n"
                             "set SCallCS.CallAdBanner 2\nframes 2\ndump\n"),
            engine::kRunOk);
  auto j = nlohmann::json::parse(out.str());
  EXPECT_EQ(j["ads"], (nlohmann::json{{"banner", "loading"}, {"interstitial", "loading"}}));
}

}  // namespace
}  // namespace adstest
