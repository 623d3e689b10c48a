// The advert controllers: one of each lives, the mailbox is carried out in its order, shows wait
// for a loaded advert, empty unit ids ask for nothing, and only a debug build names the device.
#include <gtest/gtest.h>

#include "ads/adbanner.h"
#include "ads/adinterstitial.h"
#include "ads_fixture.h"

namespace adstest {
namespace {

using ControllersTest = AdsWorld;

TEST_F(ControllersTest, OnlyTheFirstBannerControllerLivesAndActs) {
  // The second controller gets size 3 and position 5, while the first keeps 0 and 0. The size and
  // rectangle checked at the end therefore tell whose banner is on screen, which a count of one
  // would not.
  Load(Scene({BannerObject("AdBanner", "first"), BannerObject("AdBanner2", "second", 3, 5)}));
  engine::GameObject* first = world->FindObject("AdBanner");
  ASSERT_NE(first, nullptr);
  // `ins` is already set when `Load` returns, before any frame has run. The losing controller's
  // object is looked up only after a frame.
  EXPECT_EQ(AdBanner::ins, first->GetScript<AdBanner>());
  EXPECT_TRUE(first->keptAcrossSceneChanges());
  Frame();
  EXPECT_EQ(world->FindObject("AdBanner2"), nullptr) << "the second controller removes its own object";

  // `Seconds(1.0)` runs 60 frames, which lets the house backend finish loading the banner that the
  // first frame asked for. The show posted next then has something to put up.
  Seconds(1.0);
  SCallCS::CallAdBanner = 2;
  Frame();
  EXPECT_EQ(SCallCS::CallAdBanner, 0);
  auto banners = house.VisibleBanners();
  ASSERT_EQ(banners.size(), 1u) << "one banner, from the first controller";
  EXPECT_EQ(banners[0].size, ads::AdSize::Banner());
  EXPECT_EQ(banners[0].rect, ads::BannerRect(ads::AdSize::Banner(), ads::AdPosition::Top));
}

TEST_F(ControllersTest, OnlyTheFirstInterstitialControllerLivesAndActs) {
  RecordingAds recording;
  Load(Scene({InterstitialObject("AdInterstitial", "first"), InterstitialObject("AdInterstitial2", "second")}),
       &recording);
  Frame();
  EXPECT_EQ(world->FindObject("AdInterstitial2"), nullptr);
  SCallCS::CallAdInterstitial = 1;
  Frame();
  EXPECT_EQ(recording.interstitials, 1);
  EXPECT_EQ(AdInterstitial::ins, world->FindObject("AdInterstitial")->GetScript<AdInterstitial>());
}

TEST_F(ControllersTest, ControllersSurviveASceneChangeAndTheNewScenesOnesGo) {
  Load(Scene({BannerObject("AdBanner", "first"), InterstitialObject("AdInterstitial", "first")}));
  // The raw pointers are kept so that the end of the test can tell the same instances from new
  // ones under the same object names.
  AdBanner* banner = AdBanner::ins;
  AdInterstitial* interstitial = AdInterstitial::ins;
  Frame();
  std::vector<std::string> errors;
  ASSERT_TRUE(world->ChangeScene("next.json", &errors));
  // The new scene's own controllers are expected to be gone only once a frame has run after the
  // change.
  Frame();
  EXPECT_NE(world->FindObject("AdBanner"), nullptr);
  EXPECT_NE(world->FindObject("AdInterstitial"), nullptr);
  EXPECT_EQ(world->FindObject("AdBannerNext"), nullptr);
  EXPECT_EQ(world->FindObject("AdInterstitialNext"), nullptr);
  EXPECT_EQ(AdBanner::ins, banner);
  EXPECT_EQ(AdInterstitial::ins, interstitial);
}

TEST_F(ControllersTest, TheBannerIsCreatedOnceAndThenShownAndHidden) {
  Load(Scene({BannerObject("AdBanner", "unit")}));
  EXPECT_EQ(Banner(), "none") << "nothing is requested before the creation handler";
  Frame();
  EXPECT_EQ(Banner(), "loading");
  // Without this post the banner would rest at "loaded" after the same wait, as `TwoPostsTest`
  // asserts. "hidden" therefore shows that the early hide was kept through the load.
  SCallCS::CallAdBanner = 3;  // hidden while it loads: it stays hidden once loaded
  Frame();
  Seconds(1.0);
  EXPECT_EQ(Banner(), "hidden");
  EXPECT_TRUE(house.VisibleBanners().empty());
  SCallCS::CallAdBanner = 2;
  Frame();
  EXPECT_EQ(Banner(), "shown");
  SCallCS::CallAdBanner = 3;
  Frame();
  EXPECT_EQ(Banner(), "hidden");
  EXPECT_EQ(SCallCS::CallAdBanner, 0);
}

TEST_F(ControllersTest, AShowBeforeTheInterstitialHasLoadedIsDroppedAndALaterOneShowsIt) {
  Load(Scene({InterstitialObject("AdInterstitial", "unit")}));
  Frame();
  EXPECT_EQ(Interstitial(), "none") << "the interstitial waits for the first request";
  SCallCS::CallAdInterstitial = 1;
  Frame();
  EXPECT_EQ(Interstitial(), "loading");
  // Posted one frame after the request, so the advert is still loading. A remembered show would
  // turn up as "showing" instead of "loaded" after the wait below.
  SCallCS::CallAdInterstitial = 2;
  Frame();
  EXPECT_EQ(SCallCS::CallAdInterstitial, 0) << "the early show is consumed";
  Seconds(1.0);
  EXPECT_EQ(Interstitial(), "loaded") << "and not remembered";
  EXPECT_FALSE(house.PausesGame());
  SCallCS::CallAdInterstitial = 2;
  Frame();
  EXPECT_EQ(Interstitial(), "showing");
  EXPECT_TRUE(house.PausesGame());
}

TEST_F(ControllersTest, EveryRequestReplacesTheInterstitial) {
  RecordingAds recording;
  Load(Scene({InterstitialObject("AdInterstitial", "unit")}), &recording);
  Frame();
  // Each post needs its own frame, because the mailbox is a single int and three posts in a row
  // would leave only one value to act on. Three posts give three created adverts and one load for
  // each.
  for (int i = 0; i < 3; ++i) {
    SCallCS::CallAdInterstitial = 1;
    Frame();
  }
  EXPECT_EQ(recording.interstitials, 3);
  EXPECT_EQ(recording.requests.size(), 3u);
}

// Two posts into one mailbox before the controller's frame: the later is the one carried out.
struct TwoPosts {
  // Becomes the test's suffix, so it must be unique in the suite and hold only characters
  // GoogleTest accepts in names.
  const char* name;
  // Points at a static of `SCallCS`, so the address is valid when the parameters are built, before
  // any world exists.
  int* mailbox;
  int first, second;
  // The states expected one frame after the posts. Both adverts are listed, so a post that
  // disturbs the other one is noticed too.
  const char* banner, *interstitial;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `TwoPosts`. Without it a failure would print the struct's raw bytes.
void PrintTo(const TwoPosts& p, std::ostream* os) { *os << p.name; }

class TwoPostsTest : public AdsWorld, public ::testing::WithParamInterface<TwoPosts> {};

TEST_P(TwoPostsTest, OnlyTheLaterActs) {
  Load(Scene({BannerObject("AdBanner", "b"), InterstitialObject("AdInterstitial", "i")}));
  Frame();
  SCallCS::CallAdInterstitial = 1;
  Frame();
  Seconds(1.0);
  // The expected states of the cases below hold only from this starting point, so the test stops
  // if either advert is not ready.
  ASSERT_EQ(Banner(), "loaded");
  ASSERT_EQ(Interstitial(), "loaded");
  *GetParam().mailbox = GetParam().first;
  *GetParam().mailbox = GetParam().second;
  // Exactly one frame: a reload has then advanced by 1/60 s and still reads "loading". A longer
  // wait would let it finish and blur the cases.
  Frame();
  EXPECT_EQ(*GetParam().mailbox, 0);
  EXPECT_EQ(Banner(), GetParam().banner);
  EXPECT_EQ(Interstitial(), GetParam().interstitial);
}

// In the reload-last case the posts are 2, then 1: the loaded interstitial is replaced and reads
// "loading", while the banner stays "loaded". Swapped to 1, then 2, the old advert is still there
// and goes to "showing".
INSTANTIATE_TEST_SUITE_P(
    Mailboxes, TwoPostsTest,
    ::testing::Values(TwoPosts{"BannerHideThenShow", &SCallCS::CallAdBanner, 3, 2, "shown", "loaded"},
                      TwoPosts{"BannerShowThenHide", &SCallCS::CallAdBanner, 2, 3, "hidden", "loaded"},
                      TwoPosts{"InterstitialShowThenReload", &SCallCS::CallAdInterstitial, 2, 1, "loaded", "loading"},
                      TwoPosts{"InterstitialReloadThenShow", &SCallCS::CallAdInterstitial, 1, 2, "loaded", "showing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllersTest, AnEmptyUnitIdAsksForNothing) {
  RecordingAds recording;
  Load(Scene({BannerObject("AdBanner", ""), InterstitialObject("AdInterstitial", "")}), &recording);
  // A controller with a unit id would create its banner in this frame. The backend counts
  // creations, so zero means that not even an advert object was made.
  Frame();
  SCallCS::CallAdInterstitial = 1;
  Frame();
  SCallCS::CallAdBanner = 2;
  SCallCS::CallAdInterstitial = 2;
  Frame();
  EXPECT_EQ(recording.banners, 0);
  EXPECT_EQ(recording.interstitials, 0);
  EXPECT_EQ(SCallCS::CallAdBanner, 0) << "requests are still consumed";
  EXPECT_EQ(SCallCS::CallAdInterstitial, 0);
}

// Size 5 and position 6 are each one past the highest values used with success in the next test, 4
// and 5. Each scene breaks one value and keeps the other valid, and `recording` counts across both
// worlds.
TEST_F(ControllersTest, ASizeOrAnchorOutsideTheTablesAsksForNothing) {
  RecordingAds recording;
  Load(Scene({BannerObject("AdBanner", "unit", 5, 0)}), &recording);
  Frame();
  EXPECT_EQ(recording.banners, 0);
  Load(Scene({BannerObject("AdBanner", "unit", 0, 6)}), &recording);
  Frame();
  EXPECT_EQ(recording.banners, 0);
}

TEST_F(ControllersTest, EachSizeAndAnchorOfTheSceneReachesTheBackend) {
  Load(Scene({BannerObject("AdBanner", "unit", 4, 5)}));
  // 61 frames: the first creates the banner and 60 more give it a full second to load.
  Seconds(1.0 + kFrame);
  SCallCS::CallAdBanner = 2;
  Frame();
  auto banners = house.VisibleBanners();
  ASSERT_EQ(banners.size(), 1u);
  EXPECT_EQ(banners[0].size, ads::AdSize::SmartBanner());
  EXPECT_EQ(banners[0].rect, ads::BannerRect(ads::AdSize::SmartBanner(), ads::AdPosition::BottomRight));
}

// Only a debug build reads "android_id" and names the device, by its digest, in every request.
class BuildKindTest : public AdsWorld, public ::testing::WithParamInterface<bool> {};

TEST_P(BuildKindTest, OnlyADebugBuildReadsTheSettingAndNamesTheDevice) {
  const bool debug = GetParam();
  RecordingAds recording;
  Load(Scene({BannerObject("AdBanner", "b"), InterstitialObject("AdInterstitial", "i")}), &recording);
  // Must come before the first frame, since the banner's request is built there.
  world->OverrideDebugBuild(debug);
  Frame();
  SCallCS::CallAdInterstitial = 1;
  Frame();
  // This id belongs to the fixed string `CountingSettings` returns, so the two must change
  // together.
  const std::vector<std::string> devices =
      debug ? std::vector<std::string>{"4032AF8D61035123906E58E067140CC5"} : std::vector<std::string>{};
  // The banner asks in the first frame and the interstitial only after its post, which fixes the
  // order of the two entries.
  ASSERT_EQ(recording.requests.size(), 2u);
  EXPECT_EQ(recording.requests[0], devices);
  EXPECT_EQ(recording.requests[1], devices);
  // Two requests make two reads: the setting is read again for each one.
  if (debug)
    EXPECT_EQ(settings.reads, 2);
  else
    EXPECT_EQ(settings.reads, 0) << "a release build never reads the setting";
}

INSTANTIATE_TEST_SUITE_P(Builds, BuildKindTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Debug" : "Release"; });

TEST_F(ControllersTest, BannerEventHandlersAttachAndDetach) {
  Load(Scene({BannerObject("AdBanner", "b")}));
  int early = 0, kept = 0, cancelled = 0;
  // Handlers are passed as shared pointers, which gives each an identity to cancel by;
  // `std::function` objects cannot be compared with each other.
  auto handler = [](int* n) { return std::make_shared<const std::function<void()>>([n] { ++*n; }); };
  auto earlyHandler = handler(&early), keptHandler = handler(&kept), cancelledHandler = handler(&cancelled);
  AdBanner::ins->RegisterBannerLoaded(earlyHandler);  // no banner yet: nothing to attach to
  Frame();
  // Registered after the frame that creates the banner and before its load completes, the only
  // stretch in which a handler can catch this event.
  AdBanner::ins->RegisterBannerLoaded(keptHandler);
  AdBanner::ins->RegisterBannerLoaded(cancelledHandler);
  AdBanner::ins->CancelBannerLoaded(cancelledHandler);
  Seconds(1.0);
  EXPECT_EQ(early, 0);
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(cancelled, 0);
}

TEST_F(ControllersTest, AFailedBannerLoadReachesItsHandlerWithTheReason) {
  // Set before the first frame, so the banner's only load runs under the failing mode.
  house.SetLoads(ads::HouseAdsOptions::Loads::Fail);
  Load(Scene({BannerObject("AdBanner", "b")}));
  Frame();
  std::string reason;
  AdBanner::ins->RegisterBannerFailedToLoad(std::make_shared<const std::function<void(const ads::AdFailedToLoadEventArgs&)>>(
      [&](const ads::AdFailedToLoadEventArgs& e) { reason = e.message; }));
  Seconds(1.0);
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(Banner(), "none");
  // A show after a failed load is posted to check that it brings up no banner.
  SCallCS::CallAdBanner = 2;
  Frame();
  EXPECT_TRUE(house.VisibleBanners().empty());
}

}  // namespace
}  // namespace adstest
