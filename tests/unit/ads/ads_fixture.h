// A small world with the advert mailbox and controllers over the house-ads backend, and a
// backend that records the ad requests it is given.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/scallcs.h"
#include "game/scripts.h"
#include "platform/ads/house_ads.h"
#include "platform/engine.h"
#include "platform/scene_library.h"
#include "platform/store.h"

namespace adstest {

inline constexpr float kFrame = 1.0f / 60;

// "android_id" with a count of how often it was read.
class CountingSettings : public ads::AndroidSettings {
 public:
  std::optional<std::string> GetSecureString(std::string_view) override {
    ++reads;
    return "0123456789abcdef";
  }
  int reads = 0;
};

// Every request's test device ids, one list per LoadAd call, banners and interstitials alike.
class RecordingAds : public ads::AdService {
 public:
  std::vector<std::vector<std::string>> requests;
  int banners = 0, interstitials = 0;

  std::unique_ptr<ads::BannerView> CreateBannerView(std::string, ads::AdSize, ads::AdPosition) override {
    ++banners;
    return std::make_unique<Banner>(*this);
  }
  std::unique_ptr<ads::InterstitialAd> CreateInterstitial(std::string) override {
    ++interstitials;
    return std::make_unique<Interstitial>(*this);
  }
  void Advance(double) override {}
  bool PausesGame() const override { return false; }
  nlohmann::json Describe() const override { return {}; }

 private:
  struct Banner : ads::BannerView {
    explicit Banner(RecordingAds& o) : owner(o) {}
    void LoadAd(const ads::AdRequest& r) override { owner.requests.push_back(r.testDevices()); }
    void Show() override {}
    void Hide() override {}
    void Destroy() override {}
    RecordingAds& owner;
  };
  struct Interstitial : ads::InterstitialAd {
    explicit Interstitial(RecordingAds& o) : owner(o) {}
    void LoadAd(const ads::AdRequest& r) override { owner.requests.push_back(r.testDevices()); }
    bool IsLoaded() const override { return false; }
    void Show() override {}
    void Destroy() override {}
    RecordingAds& owner;
  };
};

// The objects of one controller scene, with the fields each controller is given.
inline std::string Scene(const std::vector<std::string>& objects) {
  std::string text = R"({"objects":[{"name":"SCallCS","script":"SCallCS","position":[0,0,0]})";
  for (const auto& o : objects) text += "," + o;
  return text + "]}";
}
inline std::string BannerObject(const std::string& name, const std::string& unitId, int size = 0, int position = 0) {
  return R"({"name":")" + name + R"(","script":"AdBanner","position":[0,0,0],"fields":{"unitId":")" + unitId +
         R"(","size":)" + std::to_string(size) + R"(,"position":)" + std::to_string(position) + "}}";
}
inline std::string InterstitialObject(const std::string& name, const std::string& unitId) {
  return R"({"name":")" + name + R"(","script":"AdInterstitial","position":[0,0,0],"fields":{"unitId":")" + unitId +
         R"("}})";
}

class AdsWorld : public ::testing::Test {
 protected:
  // The service comes before the world: the controllers' adverts must go first.
  ads::HouseAds house{ads::HouseAdsOptions{ads::HouseAdsOptions::Loads::Complete, 1.0, 5.0}};
  CountingSettings settings;
  engine::MemoryStore store;
  std::shared_ptr<engine::SceneLibrary> library =
      std::make_shared<engine::SceneLibrary>(PA_TEST_DATA "/ads", game::ScriptClasses());
  std::unique_ptr<engine::World> world;

  void Load(const std::string& scene, ads::AdService* service = nullptr) {
    engine::Services s;
    s.store = &store;
    s.ads = service ? service : &house;
    s.settings = &settings;
    world = std::make_unique<engine::World>(library, s, 7);
    std::vector<std::string> errors;
    ASSERT_TRUE(world->LoadSceneText(scene, "test", &errors)) << (errors.empty() ? "" : errors[0]);
  }
  // One frame of the game and of the adverts' clock, as the runner steps them.
  void Frame() {
    world->Frame(kFrame, engine::InputState{});
    house.Advance(kFrame);
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) Frame();
  }
  std::string Banner() const { return house.Describe()["banner"]; }
  std::string Interstitial() const { return house.Describe()["interstitial"]; }
};

}  // namespace adstest
