// A word-for-word transcription of the machine's hand tests (scans over codes, ranks and suits
// in their fixed order), kept as the reference the fast evaluator is proven against.
#pragma once

#include <array>

namespace literal {

struct Result {
  int kind = 0;
  std::array<int, 5> mode{};  // box marks: `mark` or 0
};

// Evaluates the five codes as the machine's tests do, marking with `mark` (3 final, 1 dealt).
Result Evaluate(const std::array<int, 5>& fin, int mark);

}  // namespace literal
