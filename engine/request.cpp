// One calculation, start to end: the text is normalised (normalize) and checked (checker); a
// sound text is prepared and cut into tokens (evaluator; a call's argument recurses through
// functions back into the evaluator), the tokens are reduced to one value (reduction), and the
// value is formatted for display (format).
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
