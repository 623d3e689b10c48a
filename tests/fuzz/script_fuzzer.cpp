// Fuzzes the headless runner's script parser: any text is either a list of commands that stay
// within their limits or is refused with "line N: reason" naming a line the text has.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/headless/script.h"

namespace {
// Aborting, rather than returning, is what makes the fuzzer record the current input as a crash.
[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "script fuzzer: %s: %s\n", what, detail.c_str());
  std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<engine::Command> commands;
  std::string error;
  const long long lines = static_cast<long long>(std::count(text.begin(), text.end(), '\n')) + 1;
  if (!engine::ParseScript(text, &commands, &error)) {
    if (error.rfind("line ", 0) != 0) Fail("a refusal does not name its line", error);
    // Parsing starts after the five characters of "line " and stops at the colon; without digits
    // it gives 0, which the range check rejects.
    const long long line = std::atoll(error.c_str() + 5);
    if (line < 1 || line > lines) Fail("a refusal names a line the text does not have", error);
    const auto colon = error.find(": ");
    if (colon == std::string::npos || colon + 2 >= error.size()) Fail("a refusal gives no reason", error);
    return 0;
  }
  int previous = 0;
  for (const auto& c : commands) {
    // Line numbers must strictly rise from 1; gaps are fine, but two commands may not share a
    // line.
    if (c.line <= previous || c.line > lines) Fail("commands out of line order", std::to_string(c.line));
    previous = c.line;
    // NaN compares false with both limits, so only the isfinite test catches it.
    if (!std::isfinite(c.seconds) || c.seconds < 0 || c.seconds > 1e6) Fail("seconds out of range", std::to_string(c.line));
    if (c.count < 0 || c.count > 1000000000LL) Fail("frame count out of range", std::to_string(c.line));
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.value) || !std::isfinite(c.cond.value))
      Fail("a number is not finite", std::to_string(c.line));
    using K = engine::Command::Kind;
    if ((c.kind == K::Click || c.kind == K::Touch || c.kind == K::Hold || c.kind == K::Set) && c.name.empty())
      Fail("a command lost its name", std::to_string(c.line));
    if ((c.kind == K::Until || c.kind == K::Expect) && (c.cond.field.empty() || c.cond.op.empty()))
      Fail("a condition lost its field or operator", std::to_string(c.line));
  }
  return 0;
}
