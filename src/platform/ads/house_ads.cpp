// The house-ads backend: banner and interstitial state over the platform's clock.
#include "platform/ads/house_ads.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/options.h"

namespace ads {

namespace {

// A load in flight: finished once the delay has run out, unless loads never complete.
class PendingLoad {
 public:
  enum class Result { Waiting, Loaded, Failed };
  // Copies the outcome and the delay, so a later SetLoads changes the next load and not this one.
  // Starting again while a load is in flight restarts the delay in full.
  void Start(const HouseAdsOptions& o) {
    active_ = true;
    loads_ = o.loads;
    left_ = o.loadDelay;
  }
  bool active() const { return active_; }
  void Cancel() { active_ = false; }
  // Reports Loaded or Failed exactly once per Start, because active_ is cleared on that call; from
  // then on it answers Waiting. With a delay of 1.0 and steps of 0.25, left_ goes 0.75, 0.5, 0.25,
  // 0 and the fourth call finishes.
  Result Advance(double seconds) {
    // A load that never completes stays active, so its owner goes on describing itself as
    // "loading".
    if (!active_ || loads_ == HouseAdsOptions::Loads::Never) return Result::Waiting;
    left_ -= seconds;
    if (left_ > 0) return Result::Waiting;
    active_ = false;
    return loads_ == HouseAdsOptions::Loads::Fail ? Result::Failed : Result::Loaded;
  }

 private:
  bool active_ = false;
  HouseAdsOptions::Loads loads_ = HouseAdsOptions::Loads::Complete;
  double left_ = 0;
};

template <class T>
void Unregister(std::vector<T*>& list, T* item) {
  // remove keeps the order of the remaining pointers, which Describe relies on when it takes
  // back() as the newest advert. An item that is not in the list changes nothing.
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

constexpr const char* kNoFill = "no house advert to serve";

}  // namespace

// Returns a centre, not a corner, so each anchor is inset by half the size. A 320 x 50 banner at
// BottomRight gives x = 1024 - 160 = 864 and y = 25. For a smart banner left, centre and right all
// come to 512.
AdRect BannerRect(AdSize size, AdPosition position) {
  const float w = size.smart ? engine::kDesignWidth : static_cast<float>(size.width);
  const float h = size.smart ? 50.0f : static_cast<float>(size.height);
  const float left = w / 2, centre = engine::kDesignWidth / 2, right = engine::kDesignWidth - w / 2;
  const float top = engine::kDesignHeight - h / 2, bottom = h / 2;
  switch (position) {
    case AdPosition::Top: return {centre, top, w, h};
    case AdPosition::Bottom: return {centre, bottom, w, h};
    case AdPosition::TopLeft: return {left, top, w, h};
    case AdPosition::TopRight: return {right, top, w, h};
    case AdPosition::BottomLeft: return {left, bottom, w, h};
    case AdPosition::BottomRight: return {right, bottom, w, h};
  }
  return {centre, top, w, h};
}

class HouseAds::HouseBanner : public BannerView {
 public:
  HouseBanner(HouseAds& owner, AdSize size, AdPosition position) : owner_(owner), size_(size), position_(position) {}
  ~HouseBanner() override { Destroy(); }

  // A reload takes the current advert off the screen at once but leaves visibility_ alone, so a
  // banner that was shown reappears when the new load completes, without another Show.
  void LoadAd(const AdRequest&) override {
    if (destroyed_) return;
    ++owner_.counts_.bannerLoads;
    loaded_ = false;
    load_.Start(owner_.options_);
  }
  void Show() override {
    // Counts calls, whether or not an advert is loaded; interstitialShows counts only shows that
    // were accepted.
    ++owner_.counts_.bannerShows;
    visibility_ = Visibility::Shown;
  }
  void Hide() override {
    ++owner_.counts_.bannerHides;
    visibility_ = Visibility::Hidden;
  }
  void Destroy() override {
    // The destructor calls Destroy again, so an explicit Destroy followed by deletion must
    // unregister only once. After the first call the destructor no longer touches owner_.
    if (destroyed_) return;
    destroyed_ = true;
    load_.Cancel();
    loaded_ = false;
    Unregister(owner_.banners_, this);
  }

  void Advance(double seconds) {
    switch (load_.Advance(seconds)) {
      case PendingLoad::Result::Waiting: return;
      case PendingLoad::Result::Loaded:
        // Set before the event is raised so that handlers already see a loaded banner. The pending
        // load is inactive by then, so a handler may start a new one.
        loaded_ = true;
        OnAdLoaded.Raise();
        return;
      case PendingLoad::Result::Failed: OnAdFailedToLoad.Raise(AdFailedToLoadEventArgs{kNoFill}); return;
    }
  }
  bool onScreen() const { return loaded_ && visibility_ == Visibility::Shown; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  const char* State() const {
    // Checked first, so a banner being reloaded reads "loading" even if Show was called earlier.
    if (load_.active()) return "loading";
    if (!loaded_) return "none";
    switch (visibility_) {
      case Visibility::Unset: return "loaded";
      case Visibility::Shown: return "shown";
      case Visibility::Hidden: return "hidden";
    }
    return "none";
  }

 private:
  // Shown and hidden are remembered while the banner loads; a loaded banner waits for Show.
  enum class Visibility { Unset, Shown, Hidden };
  HouseAds& owner_;
  AdSize size_;
  AdPosition position_;
  PendingLoad load_;
  bool loaded_ = false;
  bool destroyed_ = false;
  Visibility visibility_ = Visibility::Unset;
};

class HouseAds::HouseInterstitial : public InterstitialAd {
 public:
  explicit HouseInterstitial(HouseAds& owner) : owner_(owner) {}
  ~HouseInterstitial() override { Destroy(); }

  void LoadAd(const AdRequest&) override {
    // Refusing a load while showing keeps the countdown intact and means no load is ever in flight
    // during it.
    if (state_ == State::Destroyed || state_ == State::Showing) return;
    ++owner_.counts_.interstitialLoads;
    // Drops an advert that was loaded but not yet shown; IsLoaded is false until the new load
    // completes.
    state_ = State::Idle;
    load_.Start(owner_.options_);
  }
  bool IsLoaded() const override { return state_ == State::Loaded; }
  // An interstitial is seen once: after it closes it has to be loaded again.
  void Show() override {
    if (state_ != State::Loaded) return;
    ++owner_.counts_.interstitialShows;
    left_ = owner_.options_.countdown;
    // With a countdown of 0 the show is still counted, but the state goes straight to Idle and the
    // game never pauses.
    state_ = left_ > 0 ? State::Showing : State::Idle;
  }
  void Destroy() override {
    if (state_ == State::Destroyed) return;
    state_ = State::Destroyed;
    load_.Cancel();
    Unregister(owner_.interstitials_, this);
  }

  void Advance(double seconds) {
    if (state_ == State::Showing) {
      left_ -= seconds;
      if (left_ <= 0) state_ = State::Idle;
      return;
    }
    if (load_.Advance(seconds) == PendingLoad::Result::Loaded) state_ = State::Loaded;
  }
  void Close() {
    if (state_ == State::Showing) state_ = State::Idle;
  }
  bool showing() const { return state_ == State::Showing; }
  double secondsLeft() const { return left_; }
  const char* Describe() const {
    if (load_.active()) return "loading";
    switch (state_) {
      case State::Loaded: return "loaded";
      case State::Showing: return "showing";
      default: return "none";
    }
  }

 private:
  enum class State { Idle, Loaded, Showing, Destroyed };
  HouseAds& owner_;
  PendingLoad load_;
  State state_ = State::Idle;
  double left_ = 0;
};

HouseAds::HouseAds(HouseAdsOptions options) : options_(options) {}

HouseAds::~HouseAds() = default;

std::unique_ptr<BannerView> HouseAds::CreateBannerView(std::string, AdSize size, AdPosition position) {
  auto banner = std::make_unique<HouseBanner>(*this, size, position);
  // The caller owns the advert; the list holds a plain pointer that the advert's Destroy takes out
  // again.
  banners_.push_back(banner.get());
  return banner;
}

std::unique_ptr<InterstitialAd> HouseAds::CreateInterstitial(std::string) {
  auto ad = std::make_unique<HouseInterstitial>(*this);
  interstitials_.push_back(ad.get());
  return ad;
}

void HouseAds::Advance(double seconds) {
  // Copies: an event handler may create or destroy adverts.
  for (HouseBanner* b : std::vector<HouseBanner*>(banners_))
    if (std::find(banners_.begin(), banners_.end(), b) != banners_.end()) b->Advance(seconds);
  // This copy is taken after the banner handlers have run, so it holds no interstitial they
  // destroyed. Advancing an interstitial raises no event, so no second lookup is needed here.
  for (HouseInterstitial* i : std::vector<HouseInterstitial*>(interstitials_)) i->Advance(seconds);
}

bool HouseAds::PausesGame() const { return InterstitialSecondsLeft().has_value(); }

nlohmann::json HouseAds::Describe() const {
  return {{"banner", banners_.empty() ? "none" : banners_.back()->State()},
          {"interstitial", interstitials_.empty() ? "none" : interstitials_.back()->Describe()}};
}

// The table stores pointers into counts_, so it must not outlive this service. The load and show
// counts read through it stay current, while the two state numbers change only when this runs
// again.
void HouseAds::DescribeState(engine::StateTable& table) {
  static const std::vector<std::string> kBanner{"none", "loading", "loaded", "shown", "hidden"};
  static const std::vector<std::string> kInterstitial{"none", "loading", "loaded", "showing"};
  const nlohmann::json now = Describe();
  auto code = [](const std::vector<std::string>& names, const std::string& name) {
    // The code is the name's index, so "shown" gives 3 for a banner. The order of both lists must
    // match the numbers given in the header, and a new state name has to be added here too.
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
  };
  counts_.banner = code(kBanner, now["banner"]);
  counts_.interstitial = code(kInterstitial, now["interstitial"]);
  table.Int("Ads.banner", &counts_.banner);
  table.Int("Ads.interstitial", &counts_.interstitial);
  table.Int("Ads.bannerLoads", &counts_.bannerLoads);
  table.Int("Ads.bannerShows", &counts_.bannerShows);
  table.Int("Ads.bannerHides", &counts_.bannerHides);
  table.Int("Ads.interstitialLoads", &counts_.interstitialLoads);
  table.Int("Ads.interstitialShows", &counts_.interstitialShows);
}

std::vector<HouseAds::VisibleBanner> HouseAds::VisibleBanners() const {
  std::vector<VisibleBanner> out;
  for (const HouseBanner* b : banners_)
    if (b->onScreen()) out.push_back({b->size(), BannerRect(b->size(), b->position())});
  return out;
}

// Having a value at all is what pauses the game, through PausesGame. If several interstitials are
// up, the earliest created one supplies the seconds.
std::optional<double> HouseAds::InterstitialSecondsLeft() const {
  for (const HouseInterstitial* i : interstitials_)
    if (i->showing()) return i->secondsLeft();
  return std::nullopt;
}

void HouseAds::CloseInterstitial() {
  for (HouseInterstitial* i : interstitials_) i->Close();
}

std::unique_ptr<HouseAds> MakeAdService(const engine::LaunchOptions& launch) {
  HouseAdsOptions o;
  o.countdown = launch.adCountdown;
  // "off" still yields a working service that counts load requests; nothing becomes loaded, so no
  // banner appears and the game is never paused. Other values keep the default, Complete.
  if (launch.ads == "off") o.loads = HouseAdsOptions::Loads::Never;
  return std::make_unique<HouseAds>(o);
}

}  // namespace ads
