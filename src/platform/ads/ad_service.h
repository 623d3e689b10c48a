// The advertising SDK as the game's advert controllers use it. The real mobile SDK sits behind
// this on a phone; on the desktop and in headless runs our own house-ads backend serves it.
#pragma once

#include <nlohmann/json.hpp>

namespace ads {

class AdService {
 public:
  virtual ~AdService() = default;
  // The adverts' states for snapshots: banner none/loading/loaded/shown/hidden, interstitial
  // none/loading/loaded/showing.
  virtual nlohmann::json Describe() const = 0;
};

// Reads the Android secure settings (the "android_id" the debug test device id is made from).
class AndroidSettings {
 public:
  virtual ~AndroidSettings() = default;
};

}  // namespace ads
