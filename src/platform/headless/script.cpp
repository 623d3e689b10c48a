// Parsing of headless scripts.
#include "platform/headless/script.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {

// Turns a whole script text into a list of commands, or into one message for the first bad line.
// The parser splits each line into words, picks a branch by the first word, and that branch checks
// the word count and numbers. Commands gather in a local list that replaces the caller's only
// after the last line passes. A condition keeps its operator as text, which the parser has checked
// before the condition can be tested or printed.
bool Condition::Holds(double a) const {
  if (op == "==") return a == value;
  if (op == "!=") return a != value;
  if (op == "<") return a < value;
  if (op == "<=") return a <= value;
  if (op == ">") return a > value;
  // Reached for >= but also for any other text, so this chain and IsOp must know the same
  // operators.
  return a >= value;
}

std::string Condition::Text() const {
  std::ostringstream s;
  s << field << ' ' << op << ' ' << value;
  return s.str();
}

namespace {

// The whole word must be one finite number. from_chars takes no leading plus, so one is skipped
// here; 12x fails because reading stops before the end, and inf fails the finite test.
bool Number(const std::string& s, double* out) {
  const char* b = s.data();
  const char* e = b + s.size();
  if (b != e && *b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, *out);
  return ec == std::errc() && p == e && std::isfinite(*out);
}

constexpr size_t kMaxFingers = 10;

bool IsOp(const std::string& s) {
  return s == "==" || s == "!=" || s == "<" || s == "<=" || s == ">" || s == ">=";
}

}  // namespace

bool ParseScript(std::string_view text, std::vector<Command>* out, std::string* error) {
  std::vector<Command> commands;
  std::istringstream in{std::string(text)};
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    // Cuts from the first # wherever it stands, so no name or path can contain one. A line left
    // without words is skipped but still counted, which keeps the reported line numbers true to
    // the text.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string t; words >> t;) w.push_back(t);
    if (w.empty()) continue;
    auto fail = [&](const std::string& reason) {
      *error = "line " + std::to_string(line) + ": " + reason;
      return false;
    };
    Command c{};
    c.line = line;
    const std::string& verb = w[0];
    auto args = [&](size_t n) { return w.size() == n + 1; };
    auto seconds = [&](const std::string& s, double* v) { return Number(s, v) && *v >= 0 && *v <= 1e6; };
    if (verb == "wait") {
      c.kind = Command::Kind::Wait;
      if (!args(1) || !seconds(w[1], &c.seconds)) return fail("wait takes SECONDS");
    } else if (verb == "frames") {
      c.kind = Command::Kind::Frames;
      double n;
      // Read as a double, so 1e3 is accepted as 1000 while 2.5 fails the floor test; the 1e9 cap
      // keeps the cast in range.
      if (!args(1) || !Number(w[1], &n) || n < 0 || n > 1e9 || n != std::floor(n)) return fail("frames takes a whole number N");
      c.count = static_cast<long long>(n);
    } else if (verb == "click") {
      c.kind = Command::Kind::Click;
      if (!args(1)) return fail("click takes an object NAME");
      c.name = w[1];
    } else if (verb == "touch") {
      // Several names: one finger on each, all touching down in the same frame.
      c.kind = Command::Kind::Touch;
      if (w.size() < 2) return fail("touch takes one or more object NAMEs");
      c.name = w[1];
      c.moreFingers.assign(w.begin() + 2, w.end());
    } else if (verb == "hold") {
      c.kind = Command::Kind::Hold;
      if (!args(2) || !seconds(w[2], &c.seconds)) return fail("hold takes NAME SECONDS");
      c.name = w[1];
    } else if (verb == "clickat" || verb == "touchat") {
      c.kind = verb == "clickat" ? Command::Kind::ClickAt : Command::Kind::TouchAt;
      // touchat may name several points: fingers that touch down in the same frame.
      const size_t points = verb == "touchat" ? kMaxFingers : 1;
      // The verb counts as a word, so complete pairs give an odd size: touchat 10 20 30 has four
      // words and is refused, while ten fingers make 21 words, (21 - 1) / 2 = 10.
      if (w.size() < 3 || w.size() % 2 == 0 || (w.size() - 1) / 2 > points)
        return fail(verb == "touchat" ? "touchat takes X Y in pixels, for up to 10 fingers" : "clickat takes X Y in pixels");
      for (size_t i = 1; i < w.size(); i += 2) {
        double x, y;
        if (!Number(w[i], &x) || !Number(w[i + 1], &y) || std::abs(x) > 1e6 || std::abs(y) > 1e6)
          return fail(verb + " takes X Y in pixels");
        if (i == 1) {
          c.x = static_cast<float>(x);
          c.y = static_cast<float>(y);
        } else {
          c.morePoints.emplace_back(static_cast<float>(x), static_cast<float>(y));
        }
      }
    } else if (verb == "set") {
      c.kind = Command::Kind::Set;
      if (!args(2) || !Number(w[2], &c.value)) return fail("set takes FIELD VALUE");
      c.name = w[1];
    } else if (verb == "until" || verb == "expect") {
      c.kind = verb == "until" ? Command::Kind::Until : Command::Kind::Expect;
      // The limit for an until that has no within.
      c.seconds = 60;
      bool shape = w.size() == 4 || (verb == "until" && w.size() == 6 && w[4] == "within");
      if (!shape || !IsOp(w[2]) || !Number(w[3], &c.cond.value))
        return fail(verb + " takes FIELD OP NUMBER" + (verb == "until" ? std::string(" [within SECONDS]") : ""));
      // Six words get this far only when the fifth is within.
      if (w.size() == 6 && !seconds(w[5], &c.seconds)) return fail("within takes SECONDS");
      c.cond.field = w[1];
      c.cond.op = w[2];
    } else if (verb == "dump") {
      c.kind = Command::Kind::Dump;
      if (w.size() > 2) return fail("dump takes at most a PATH");
      if (w.size() == 2) c.name = w[1];
    } else {
      return fail("unknown command '" + verb + "'");
    }
    commands.push_back(std::move(c));
  }
  *out = std::move(commands);
  return true;
}

}  // namespace engine
