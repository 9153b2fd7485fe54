// The line orvel-eval prints for each outcome.
#include <string>

#include <gtest/gtest.h>

#include "cli/outcome_line.h"
#include "engine/checker.h"

namespace orvel {
namespace {

TEST(OutcomeLineTest, PrintsTheValueOrTheTrimmedHintWithItsSelection) {
    const std::pair<CalculationOutcome, const char*> cases[] = {
        {{CalculationOutcome::Evaluated, "98", {}}, "98"},
        {{CalculationOutcome::Evaluated, "-0", {}}, "-0"},
        {{CalculationOutcome::Rejected, "", {HintKind::SignsTogether, "+*", true, 1, 3}}, "error: Together '+*' [1,3]"},
        {{CalculationOutcome::Rejected, "", {HintKind::EnterExpression, "", true, 0, -1}}, "error: Enter expression [0,-1]"},
        {{CalculationOutcome::Rejected, "", {HintKind::PasteOperator, "", true, 5, 5}}, "error: Paste operator here [5,5]"},
        {{CalculationOutcome::Rejected, "", {HintKind::MissingClose, "", false, 0, 0}}, "error: Missing ')'"},
        {{CalculationOutcome::Failed, "", {}}, "error: Encountered an improper argument."},
    };
    for (const auto& [outcome, line] : cases) EXPECT_EQ(OutcomeLine(outcome), line);
}

// One line per expression: a quoted control character must not break the line or hide in it.
TEST(OutcomeLineTest, WritesQuotedControlCharactersAsEscapes) {
    const std::pair<std::string, const char*> cases[] = {
        {"\n", "error: Unknown symbol '\\n' [1,2]"},
        {"\r", "error: Unknown symbol '\\r' [1,2]"},
        {"\t", "error: Unknown symbol '\\t' [1,2]"},
        {std::string(1, '\0'), "error: Unknown symbol '\\x00' [1,2]"},
        {"\x1b", "error: Unknown symbol '\\x1b' [1,2]"},
        {"\x7f", "error: Unknown symbol '\\x7f' [1,2]"},
        {"\xe2\x82\xac", "error: Unknown symbol '\xe2\x82\xac' [1,2]"},
    };
    for (const auto& [character, line] : cases) {
        const CalculationOutcome outcome{CalculationOutcome::Rejected, "", {HintKind::UnknownSymbol, character, true, 1, 2}};
        EXPECT_EQ(OutcomeLine(outcome), line);
    }
}

}  // namespace
}  // namespace orvel
