// One calculation request, from the box's text to what the window shows:
//   1. box text -> typed text: one engine byte per character shown (typed_text)
//   2. typed text -> check: the first fault as a hint kind and a range, or none (checker)
//   3. check -> prepare -> tokens: normalised, zeros before signs, numbers and operators, calls
//      and constants as their values (evaluator, functions, constants)
//   4. tokens -> reduce -> format: one value by depth and priority, the display text (reduction, format)
//   5. -> outcome: the display text, the hint, or a failure (RunCalculation, below)
#pragma once
#include <string>
#include <string_view>

#include "checker.h"
#include "notifier.h"
#include "settings.h"

namespace orvel {

struct CalculationOutcome {
    enum Status { Evaluated, Rejected, Failed };
    Status status = Failed;
    std::string resultText;  // with Evaluated
    ExpressionHint hint;     // with Rejected
};

// Checks and evaluates one expression text as typed, under the given settings. A Failed outcome
// shows MessageText(MessageKind::Failure).
CalculationOutcome RunCalculation(std::string_view expressionText, const CalcSettings& settings,
                                  EngineNotifier& notifier);

}  // namespace orvel
