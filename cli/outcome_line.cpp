#include "outcome_line.h"

namespace orvel {

namespace {

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::string OutcomeLine(const CalculationOutcome& outcome) {
    switch (outcome.status) {
        case CalculationOutcome::Evaluated:
            return outcome.resultText;
        case CalculationOutcome::Rejected: {
            std::string line = "error: ";
            line += TrimBlanks(outcome.hint.text);
            if (outcome.hint.hasSelection) {
                line += " [" + std::to_string(outcome.hint.selectionStart) + "," +
                        std::to_string(outcome.hint.selectionEnd) + "]";
            }
            return line;
        }
        case CalculationOutcome::Failed:
            break;
    }
    return "error: Encountered an improper argument.";
}

}  // namespace orvel
