// The debug test device id and the ad request that carries it.
#include "ads/adcommon.h"

#include <algorithm>
#include <cctype>

#include "ads/md5.h"

std::string AdCommon::Md5Sum(std::string_view strToEncrypt) {
  // The game's strings are UTF-8 already, so the bytes go to the digest as they are.
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (uint8_t byte : md5::Digest(strToEncrypt)) {
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0xf];
  }
  return hex;  // always 32 digits: every byte gave two
}

std::string AdCommon::DeviceIdForAdmob(ads::AndroidSettings* settings) {
  if (!settings) return {};
  auto androidId = settings->GetSecureString("android_id");
  if (!androidId) return {};
  std::string id = Md5Sum(*androidId);
  std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return id;
}

ads::AdRequest AdRequestForThisDevice(const engine::World& world) {
  ads::AdRequestBuilder builder;
  if (world.isDebugBuild())
    if (std::string id = AdCommon::DeviceIdForAdmob(world.androidSettings()); !id.empty())
      builder.AddTestDevice(std::move(id));
  return builder.Build();
}
