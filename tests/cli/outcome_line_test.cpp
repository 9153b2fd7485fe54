// The line orvel-eval prints for each outcome.
#include <string>

#include <gtest/gtest.h>

#include "cli/outcome_line.h"
#include "orvel/hint.h"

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

// One line of valid UTF-8 per expression: a quoted control character must not break the line or
// hide in it, nor a byte that is not UTF-8 spoil the output.
TEST(OutcomeLineTest, WritesQuotedControlCharactersAsEscapes) {
    const std::pair<std::string, const char*> cases[] = {
        {"\n", "error: Unknown symbol '\\n' [1,2]"},
        {"\r", "error: Unknown symbol '\\r' [1,2]"},
        {"\t", "error: Unknown symbol '\\t' [1,2]"},
        {std::string(1, '\0'), "error: Unknown symbol '\\x00' [1,2]"},
        {"\x1b", "error: Unknown symbol '\\x1b' [1,2]"},
        {"\x7f", "error: Unknown symbol '\\x7f' [1,2]"},
        {"\xe2\x82\xac", "error: Unknown symbol '\xe2\x82\xac' [1,2]"},
        // Bytes that are not UTF-8: a stray continuation, one that starts nothing, a cut sequence,
        // an overlong form and an encoded surrogate.
        {"\x80", "error: Unknown symbol '\\x80' [1,2]"},
        {"\xff", "error: Unknown symbol '\\xff' [1,2]"},
        {"\xe2\x82", "error: Unknown symbol '\\xe2\\x82' [1,2]"},
        {"\xc0\xaf", "error: Unknown symbol '\\xc0\\xaf' [1,2]"},
        {"\xed\xa0\x80", "error: Unknown symbol '\\xed\\xa0\\x80' [1,2]"},
        {"\xf0\x9f\x98\x80\xf0", "error: Unknown symbol '\xf0\x9f\x98\x80\\xf0' [1,2]"},
    };
    for (const auto& [character, line] : cases) {
        const CalculationOutcome outcome{CalculationOutcome::Rejected, "", {HintKind::UnknownSymbol, character, true, 1, 2}};
        EXPECT_EQ(OutcomeLine(outcome), line);
    }
}

}  // namespace
}  // namespace orvel
