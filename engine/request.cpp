/*
 * Takes one expression through the length test, the checker, the evaluation and the formatting,
 * and stops at the first stage that refuses it.
 */
#include "orvel/request.h"

#include "checker.h"
#include "evaluator.h"
#include "orvel/format.h"

namespace orvel {

CalculationOutcome RunCalculation(std::string_view expressionText, const CalcSettings& settings,
                                  EngineNotifier& notifier) {
    CalculationOutcome outcome;
    if (expressionText.size() > kMaxExpressionLength) {
        outcome.status = CalculationOutcome::Rejected;
        // The selection covers what exceeds the limit: from the first character beyond it to the
        // end of the text, written as -1.
        outcome.hint = {HintKind::TooLong, {}, true, static_cast<std::ptrdiff_t>(kMaxExpressionLength), -1};
        return outcome;
    }
    if (!CheckExpression(expressionText, outcome.hint)) {
        outcome.status = CalculationOutcome::Rejected;
        return outcome;
    }
    try {
        outcome.value = EvaluateValue(notifier, settings, expressionText);
        outcome.resultText = ShownNumber(outcome.value, settings);
        outcome.status = CalculationOutcome::Evaluated;
    } catch (const InvalidArgument&) {
        // Only InvalidArgument becomes a Failed outcome; any other exception reaches the caller.
        outcome.status = CalculationOutcome::Failed;
    }
    return outcome;
}

}  // namespace orvel
