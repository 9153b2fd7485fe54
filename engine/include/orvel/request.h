// One calculation request, from the box's text to what the window shows:
//   1. box text -> typed text: one engine byte per character shown (typed_text)
//   2. typed text -> check: the first fault as a hint kind and a range, or none (checker)
//   3. check -> prepare -> tokens: normalised, zeros before signs, numbers and operators, calls
//      and constants as their values (evaluator, functions, constants)
//   4. tokens -> reduce -> format: one value by depth and priority, the display text (reduction, format)
//   5. -> outcome: the display text, the hint, or a failure (RunCalculation, below)
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "orvel/hint.h"
#include "orvel/notifier.h"
#include "orvel/settings.h"

namespace orvel {

// The longest expression one request takes, in the positions of its text (a window's UTF-16
// units, orvel-eval's characters). A longer one is rejected with a TooLong hint that selects what
// lies beyond, so that no front end has to cut a text and nothing is computed on part of it.
inline constexpr std::size_t kMaxExpressionLength = std::size_t{1} << 24;

struct CalculationOutcome {
    enum Status { Evaluated, Rejected, Failed };
    Status status = Failed;
    std::string resultText;  // with Evaluated
    ExpressionHint hint;     // with Rejected
    double value = 0;        // with Evaluated: the value resultText shows, for display steps after it
};

// Checks and evaluates one expression text as typed, under the given settings. A Failed outcome
// shows MessageText(MessageKind::Failure).
CalculationOutcome RunCalculation(std::string_view expressionText, const CalcSettings& settings,
                                  EngineNotifier& notifier);

}  // namespace orvel
