#include "request.h"

#include "evaluator.h"

namespace orvel {

CalculationOutcome RunCalculation(std::string_view expressionText, const CalcSettings& settings,
                                  EngineNotifier& notifier) {
    CalculationOutcome outcome;
    if (!CheckExpression(expressionText, outcome.hint)) {
        outcome.status = CalculationOutcome::Rejected;
        return outcome;
    }
    try {
        outcome.resultText = EvaluateExpression(notifier, settings, expressionText, true);
        outcome.status = CalculationOutcome::Evaluated;
    } catch (const InvalidArgument&) {
        outcome.status = CalculationOutcome::Failed;
    }
    return outcome;
}

}  // namespace orvel
