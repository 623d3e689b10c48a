// The headless runner's script: one input or check command per line, `#` comments.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct Condition {
  std::string field;  // "GMain.GameStep", "SBox.Mode[3]"
  std::string op;     // == != < <= > >=
  double value = 0;
  bool Holds(double actual) const;
  std::string Text() const;
};

struct Command {
  enum class Kind { Wait, Frames, Click, Hold, Touch, ClickAt, TouchAt, Set, Until, Expect, Dump } kind;
  int line = 0;
  std::string name;     // object name (click, hold, touch), field (set), path (dump)
  std::vector<std::string> moreFingers;  // touch: further objects touched in the same frame
  double seconds = 0;   // wait, hold, until's "within"
  long long count = 0;  // frames
  float x = 0, y = 0;   // clickat, touchat (window pixels, top-left origin)
  std::vector<std::pair<float, float>> morePoints;  // touchat: further points touched in the same frame
  double value = 0;     // set
  Condition cond;       // until, expect
};

// Parses a whole script; false with "line N: reason" on the first bad line.
bool ParseScript(std::string_view text, std::vector<Command>* out, std::string* error);

}  // namespace engine
