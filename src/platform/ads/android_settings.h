// Where the desktop and headless builds find the Android secure setting "android_id" that a debug
// build turns into the advertising test device id. On a phone the engine's bridge to the Android
// framework reads the real setting (docs/android.md); here the machine id stands in for it, and a
// headless run uses a fixed value so that runs are repeatable. Neither reader keeps or prints what
// it reads.
#pragma once

#include <string>

#include "platform/ads/ad_service.h"

namespace ads {

// "android_id" is this machine's id: the first line of a file (/etc/machine-id on Linux).
class MachineIdSettings : public AndroidSettings {
 public:
  explicit MachineIdSettings(std::string path = "/etc/machine-id") : path_(std::move(path)) {}
  std::optional<std::string> GetSecureString(std::string_view name) override;

 private:
  std::string path_;
};

// "android_id" is a fixed value: headless runs.
class FixedSettings : public AndroidSettings {
 public:
  explicit FixedSettings(std::string androidId = kHeadlessAndroidId) : androidId_(std::move(androidId)) {}
  std::optional<std::string> GetSecureString(std::string_view name) override;

  static constexpr const char* kHeadlessAndroidId = "0123456789abcdef";

 private:
  std::string androidId_;
};

}  // namespace ads
