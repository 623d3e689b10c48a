// Command-line parsing for poker-arcade.
#include "platform/options.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Reads the command line into launch settings, going through the arguments once from left to
// right. A flag that takes a value pulls in the next argument, which is converted or checked where
// the setting needs it, and the first problem ends the parse with a message. Settings collect in a
// local copy that starts from the defaults, so a failed parse leaves the caller's options as they
// were. A repeated flag overrides the earlier one, except that language presets add up in order.
bool ParseDouble(const std::string& s, double* out) {
  try {
    size_t used = 0;
    double v = std::stod(s, &used);
    // stod stops at the first character it can't use, so 0.5s gives used = 3 against a size of 4
    // and is refused.
    if (used != s.size() || !std::isfinite(v)) return false;
    *out = v;
    return true;
  } catch (...) {
    return false;
  }
}

// from_chars skips no blanks and reports overflow as an error. A minus sign parses only for signed
// types: -1 fails here for the seed, but passes for the frame count, which therefore needs its own
// test below zero.
template <class T>
bool ParseInteger(const std::string& s, T* out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

const char* UsageText() {
  return "usage: poker-arcade [--lang en|zh] [--size WxH] [--fullscreen] [--store PATH]\n"
         "                    [--ads off|house] [--ad-countdown SECONDS] [--snapshot-on-exit PATH]\n"
         "                    [--exit-after-first-frame]\n"
         "       poker-arcade --headless [--seed N] [--dt SECONDS] [--store PATH] [--script PATH|-]\n"
         "                    [--frames N] [--lang en|zh] [--ads off|house] [--ad-countdown SECONDS]\n"
         "       poker-arcade --check-assets\n"
         "common: --scene DIR (the scene folder)\n";
}

bool ParseLaunchOptions(int argc, const char* const* argv, LaunchOptions* out, std::string* error) {
  LaunchOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    // Moves i past the value so the loop doesn't read it as a flag. The next argument is taken as
    // it is: --store --fullscreen gives a path named --fullscreen.
    auto value = [&](std::string* v) {
      if (i + 1 >= argc) {
        *error = flag + " needs a value";
        return false;
      }
      *v = argv[++i];
      return true;
    };
    std::string v;
    if (flag == "--headless") {
      o.mode = LaunchOptions::Mode::Headless;
    } else if (flag == "--check-assets") {
      o.mode = LaunchOptions::Mode::CheckAssets;
    } else if (flag == "--help" || flag == "-h") {
      o.mode = LaunchOptions::Mode::Help;
    } else if (flag == "--fullscreen") {
      o.fullscreen = true;
    } else if (flag == "--exit-after-first-frame") {
      o.exitAfterFirstFrame = true;
    } else if (flag == "--seed") {
      // Parsed into a local first, so o.seed stays empty unless a valid seed was given.
      uint64_t s;
      if (!value(&v)) return false;
      if (!ParseInteger(v, &s)) return *error = "--seed takes a whole number, not '" + v + "'", false;
      o.seed = s;
    } else if (flag == "--dt") {
      if (!value(&v)) return false;
      if (!ParseDouble(v, &o.dt) || o.dt <= 0 || o.dt > 1)
        return *error = "--dt takes seconds above 0 and at most 1, not '" + v + "'", false;
    } else if (flag == "--frames") {
      if (!value(&v)) return false;
      if (!ParseInteger(v, &o.frames) || o.frames < 0)
        return *error = "--frames takes a whole number, not '" + v + "'", false;
    } else if (flag == "--store") {
      if (!value(&o.storePath)) return false;
    } else if (flag == "--script") {
      if (!value(&o.scriptPath)) return false;
    } else if (flag == "--scene") {
      if (!value(&o.sceneDir)) return false;
    } else if (flag == "--snapshot-on-exit") {
      if (!value(&o.snapshotOnExit)) return false;
    } else if (flag == "--ads") {
      if (!value(&o.ads)) return false;
      if (o.ads != "off" && o.ads != "house") return *error = "--ads takes off or house, not '" + o.ads + "'", false;
    } else if (flag == "--ad-countdown") {
      if (!value(&v)) return false;
      if (!ParseDouble(v, &o.adCountdown) || o.adCountdown < 0 || o.adCountdown > 600)
        return *error = "--ad-countdown takes seconds from 0 to 600, not '" + v + "'", false;
    } else if (flag == "--lang") {
      if (!value(&v)) return false;
      if (v != "en" && v != "zh") return *error = "--lang takes en or zh, not '" + v + "'", false;
      o.presets.emplace_back("GMain.ChineseOrEnglish", v == "zh" ? 1 : 2);
    } else if (flag == "--size") {
      if (!value(&v)) return false;
      auto x = v.find('x');
      // Splitting at the first x leaves a second one in the height, so 800x600x2 fails there. The
      // npos test must come first, since substr(x + 1) would otherwise wrap round to the start.
      if (x == std::string::npos || !ParseInteger(v.substr(0, x), &o.width) ||
          !ParseInteger(v.substr(x + 1), &o.height) || o.width < 64 || o.height < 64 || o.width > 16384 ||
          o.height > 16384)
        return *error = "--size takes WIDTHxHEIGHT, not '" + v + "'", false;
    } else {
      *error = "unknown option '" + flag + "'";
      return false;
    }
  }
  *out = std::move(o);
  return true;
}

}  // namespace engine
