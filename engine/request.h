#pragma once
#include <string>
#include <string_view>

#include "checker.h"
#include "notifier.h"
#include "settings.h"

namespace orvel {

// What a front end shows for a Failed outcome.
inline constexpr char kFailureText[] = "Encountered an improper argument.";

struct CalculationOutcome {
    enum Status { Evaluated, Rejected, Failed };
    Status status = Failed;
    std::string resultText;  // with Evaluated
    ExpressionHint hint;     // with Rejected
};

// Checks and evaluates one expression text as typed, under the given settings.
CalculationOutcome RunCalculation(std::string_view expressionText, const CalcSettings& settings,
                                  EngineNotifier& notifier);

}  // namespace orvel
