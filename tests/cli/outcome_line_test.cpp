// The line orvel-eval prints for each outcome.
#include <string>

#include <gtest/gtest.h>

#include "cli/outcome_line.h"

namespace orvel {
namespace {

TEST(OutcomeLineTest, PrintsTheValueOrTheTrimmedHintWithItsSelection) {
    const std::pair<CalculationOutcome, const char*> cases[] = {
        {{CalculationOutcome::Evaluated, "98", {}}, "98"},
        {{CalculationOutcome::Evaluated, "-0", {}}, "-0"},
        {{CalculationOutcome::Rejected, "", {" Together '+*'  ", true, 1, 3}}, "error: Together '+*' [1,3]"},
        {{CalculationOutcome::Rejected, "", {"Enter expression    ", true, 0, -1}}, "error: Enter expression [0,-1]"},
        {{CalculationOutcome::Rejected, "", {"Paste operator here ", true, 5, 5}}, "error: Paste operator here [5,5]"},
        {{CalculationOutcome::Rejected, "", {"Missing ')'", false, 0, 0}}, "error: Missing ')'"},
        {{CalculationOutcome::Failed, "", {}}, "error: Encountered an improper argument."},
    };
    for (const auto& [outcome, line] : cases) EXPECT_EQ(OutcomeLine(outcome), line);
}

}  // namespace
}  // namespace orvel
