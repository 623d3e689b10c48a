// Command-line flags of the reliability drivers: pairs of --name value.
#pragma once

#include <charconv>
#include <map>
#include <string>

namespace reliability {

// Stores every flag's value where the maps point; false for an unknown flag, a flag without its
// value, or a number flag whose value is not a whole number.
inline bool ReadFlags(int argc, char** argv, const std::map<std::string, std::string*>& texts,
                      const std::map<std::string, long long*>& numbers) {
  if (argc % 2 == 0) return false;
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (auto t = texts.find(name); t != texts.end()) {
      *t->second = value;
    } else if (auto n = numbers.find(name); n != numbers.end()) {
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), *n->second);
      if (ec != std::errc() || end != value.data() + value.size()) return false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace reliability
