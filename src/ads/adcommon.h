// What both advert controllers share: the test device id a debug build sends with its ad
// requests, so that the advertising SDK serves this device test adverts. The id is made from the
// device's Android setting "android_id" each time it is needed and is never logged or kept.
#pragma once

#include <string>
#include <string_view>

#include "platform/ads/ad_service.h"
#include "platform/engine.h"

class AdCommon {
 public:
  // 32 upper-case hexadecimal digits: the MD5 digest of the device's "android_id"; empty when
  // the device has no such setting.
  static std::string DeviceIdForAdmob(ads::AndroidSettings* settings);

 private:
  // 32 lower-case hexadecimal digits of the MD5 digest of the string's UTF-8 bytes.
  static std::string Md5Sum(std::string_view strToEncrypt);
};

// An ad request for this device: with its test device id in a debug build only; a release build
// never reads the setting.
ads::AdRequest AdRequestForThisDevice(const engine::World& world);
