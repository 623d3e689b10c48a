// The desktop and headless readers of the Android secure settings.
#include "platform/ads/android_settings.h"

#include <fstream>

namespace ads {

namespace {
constexpr std::string_view kAndroidId = "android_id";
}

// Opens the file afresh on each call. A file that cannot be opened makes getline fail, so it ends
// as nullopt just like an unknown name.
std::optional<std::string> MachineIdSettings::GetSecureString(std::string_view name) {
  if (name != kAndroidId) return std::nullopt;
  std::ifstream in(path_);
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
  // A blank first line counts as no id; later lines are not tried.
  if (line.empty()) return std::nullopt;
  return line;
}

std::optional<std::string> FixedSettings::GetSecureString(std::string_view name) {
  if (name != kAndroidId) return std::nullopt;
  return androidId_;
}

}  // namespace ads
