// One calculation request, from the box's text to what the window shows:
//   box text   -> typed text  one engine byte per character the user sees (typed_text)
//   typed text -> check       normalised copy, first fault as a hint kind and range (checker)
//   check      -> prepare     normalised, zeros before leading signs (evaluator)
//   prepare    -> tokens      numbers, operators, depths; calls and constants as values (evaluator, functions)
//   tokens     -> reduce      by depth and priority to one value (reduction) -> format (format) -> outcome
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
