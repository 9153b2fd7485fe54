// Evaluation of expression texts: tokens, depths, priorities, warnings and failures.
#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "evaluator.h"
#include "operators.h"
#include "orvel/request.h"
#include "orvel/settings.h"
#include "engine_test_support.h"

namespace orvel {
namespace {

using test::EngineTest;
using test::RecordingNotifier;

struct EvaluationCase {
    std::string text;
    std::string display;
};

class EvaluateExpressionTest : public EngineTest {
protected:
    // Evaluates as the top level, so the answer is the display text. It reads the fixture's
    // settings at each call, so a test may change them in between, while warnings pile up in the
    // one notifier until a test clears them.
    std::string Evaluate(const std::string& text) { return EvaluateExpression(notifier, settings, text, true); }
    RecordingNotifier notifier;
};

// Auto rounding, Decimal, radians.
TEST_F(EvaluateExpressionTest, ReducesDeepestFirstThenHighestPriorityThenLeftmost) {
    // In "2*(3+4)^2" the parenthesis gives 7, the power 49 and the product 98. Equal priorities go
    // from left to right, powers too: "2^3^2" is 8^2 = 64, and "2^3#3" is the cube root of 8.
    const EvaluationCase cases[] = {
        {"2*(3+4)^2", "98"},
        {"(1+2)*(3+4)", "21"},
        {"2-(3-4)", "3"},
        {"7-2-1", "4"},
        {"8/4/2", "1"},
        {"2^3^2", "64"},
        {"2+3*4", "14"},
        {"2*3%4", "0.24"},      // % binds tighter than *
        {"100%50%10", "5"},
        {"2^3#3", "2"},
        {"8#3^2", "4"},
        {"2*(3+(4-1)*2)", "18"},
        {"((((5))))", "5"},
    };
    for (const auto& [text, display] : cases) EXPECT_EQ(Evaluate(text), display) << text;
    EXPECT_TRUE(notifier.warnings.empty());
}

TEST_F(EvaluateExpressionTest, GivesLeadingSignsAndSignsAfterAParenthesisAZeroOperand) {
    // The added zero makes "-2^2" read as 0-2^2, where the power goes first and gives -4, while
    // "(-2)^2" is (0-2)^2 = 4. A blank between the parenthesis and the sign does not matter.
    const EvaluationCase cases[] = {
        {"-2^2", "-4"},
        {"(-2)^2", "4"},
        {"-(-3)", "3"},
        {"+5", "5"},
        {"(+3)*2", "6"},
        {"2-(-3)", "5"},
        {"-(2)", "-2"},
        {"2*( -3)", "-6"},
        {"sin( -1)+sin(1)", "0"},
    };
    for (const auto& [text, display] : cases) EXPECT_EQ(Evaluate(text), display) << text;
}

TEST_F(EvaluateExpressionTest, ComputesEachOperator) {
    // a%b is a percent of b, so "50%200" is 100. a#b is the b-th root of a, with the degree on the
    // right. A fractional exponent gives no root: "2^0.5" is 1, while "2#2" is the square root of
    // 2.
    const EvaluationCase cases[] = {
        {"50%200", "100"},
        {"1%3", "0.03"},
        {"10%(0-50)", "-5"},
        {"8#3", "2"},
        {"27#3", "3"},
        {"2#2", "1.414213562373"},
        {"0.5#2", "0.707106781187"},
        {"5#1", "5"},
        {"0#3", "0"},
        {"2^0.5", "1"},
        {"2^(0-1)", "0.5"},
        {"(0-2)^3", "-8"},
        {"1,5+1", "2.5"},
        {"10/3", "3.333333333333"},
    };
    for (const auto& [text, display] : cases) EXPECT_EQ(Evaluate(text), display) << text;
}

TEST_F(EvaluateExpressionTest, KeepsFifteenDecimalsBetweenOperators) {
    // Grouping decides what survives: the first product here is 1e-16, which is all zeros in
    // fifteen decimals, whereas the grouped one is 1 and loses nothing.
    EXPECT_EQ(Evaluate("0.00000001*0.00000001*100000000"), "0");
    EXPECT_EQ(Evaluate("0.00000001*(0.00000001*100000000)"), "0.00000001");
    settings.roundingDigits = 57;  // shows what the 15-decimal text kept
    // 1/3 is passed on as 0.333333333333333, so three times that ends in 9. Multiplying by 1 or
    // adding 0 sends a number through that text, which is why those results differ from the bare
    // literal.
    const EvaluationCase cases[] = {
        {"1/3*3", "0.999999999999999"},
        {"3.8345984555143975", "3.8345984555143975"},      // a literal is read as typed
        {"3.8345984555143975*1", "3.8345984555143979"},    // 3.834598455514398: the 17-digit form rounds up
        {"4.4257841843704995+0", "4.4257841843705004"},    // 4.425784184370500
        {"0.1591718758802555-0", "0.159171875880256"},
        {"abs(3.8345984555143975)", "3.8345984555143979"},
        {"0.0000000000000004*1", "0"},
        {"(0-1)*0.0000000000000004", "-0"},              // a zero that keeps its sign
    };
    for (const auto& [text, display] : cases) EXPECT_EQ(Evaluate(text), display) << text;
}

TEST_F(EvaluateExpressionTest, CutsOperandsAsTheyStand) {
    // The checker turns some of these down, such as "2.3.4", but here the evaluator is called
    // directly and must still cope. A name that is no constant counts as 0. In "1,000.5" the comma
    // is the decimal point, and reading stops at the second point.
    const EvaluationCase cases[] = {
        {"2+sin((1))*3", "4.524412954424"},  // the call ends at its own closing parenthesis
        {"2.3.4", "2.3"},                    // one token, read as far as it forms a number
        {"1,000.5", "1"},
        {"e.5", "0"},                        // one name, and no constant
        {"pi.5", "0"},
        {"23", "23"},
        {"pi2", "1.570796326795"},
        {"pi 2", "1.570796326795"},
        {"1 2", "12"},
        {".", "0"},
    };
    for (const auto& [text, display] : cases) EXPECT_EQ(Evaluate(text), display) << text;
}

TEST_F(EvaluateExpressionTest, AppliesRoundingAndNumberFormatOnlyAtTopLevel) {
    settings.roundingDigits = 2;
    settings.numberFormat = Hex;
    EXPECT_EQ(EvaluateExpression(notifier, settings, "255.125", true), "0xff");
    // Below the top level the answer is a plain decimal text with fifteen decimals, which an
    // enclosing expression can read back. Rounding or Hex applied here would change the operands
    // of later steps.
    EXPECT_EQ(EvaluateExpression(notifier, settings, "255.125", false), "255.125000000000000");
    settings.numberFormat = Decimal;
    EXPECT_EQ(EvaluateExpression(notifier, settings, "255.125", true), "255.13");
}

// An empty argument fails like an empty expression, and a failure inside a call fails the whole
// text, as in "3 sin(*2)".
TEST_F(EvaluateExpressionTest, RaisesInvalidArgumentForSequencesThatCannotBeReduced) {
    for (const char* text : {"", "*2", "2+", "()", "(())", ")", "sin()", "sin(*2)", "2*()", "3 sin(*2)"}) {
        EXPECT_THROW(Evaluate(text), InvalidArgument) << text;
    }
    EXPECT_TRUE(notifier.warnings.empty());
}

struct WarningCase {
    std::string text;
    std::string display;
    std::size_t warnings;
};

TEST_F(EvaluateExpressionTest, WarnsOncePerDivisionByZeroAndGoesOnWithZero) {
    // The failed division counts as 0 and the rest goes on: "1/(2-2)+3" is 0+3, and "(1/0)^0" is
    // 0^0 = 1. Calls report through the same notifier, so "sin(1/0)/0" warns twice. A divisor is
    // zero if its text is: the product 1e-16 has become 0, while the literal 1e-16 is read as
    // typed and divides normally.
    const WarningCase cases[] = {
        {"5/0", "0", 1},
        {"0/0", "0", 1},
        {"1/0+1/0", "0", 2},
        {"1/0+sin(1/0)", "0", 2},
        {"sin(1/0)/0", "0", 2},
        {"1/(2-2)+3", "3", 1},
        {"2/0*5+1", "1", 1},
        {"(1/0)^0", "1", 1},
        {"1/(0*(0-1))", "0", 1},                  // a zero with its sign bit set
        {"1/(0.0000000000000001*1)", "0", 1},     // the product's text is a zero
        {"1/0.0000000000000001", "10000000000000000", 0},
        {"1/(0.1-0.1)", "0", 1},
    };
    for (const auto& [text, display, warnings] : cases) {
        // The notifier is shared by all cases, so the count must start again for each.
        notifier.warnings.clear();
        EXPECT_EQ(Evaluate(text), display) << text;
        EXPECT_EQ(notifier.warnings.size(), warnings) << text;
        for (const auto& [warning, caption] : notifier.warnings) {
            EXPECT_EQ(warning, "Division to the zero!");
            EXPECT_EQ(caption, "Attention");
        }
    }
}

// Warnings are shown as the divisions happen and are not taken back when the evaluation throws
// afterwards.
TEST_F(EvaluateExpressionTest, WarnsForDivisionsCarriedOutBeforeTheSequenceFails) {
    EXPECT_THROW(Evaluate("sin(*1/0)"), InvalidArgument);
    EXPECT_TRUE(notifier.warnings.empty());  // "*" first: nothing is reduced
    EXPECT_THROW(Evaluate("sin(1/0)+sin(*2)"), InvalidArgument);
    EXPECT_EQ(notifier.warnings.size(), 1u);  // the first call was cut before the second failed
}

// A depth of 2 gives "abs(abs(0-7))". The innermost argument is negative, so from depth 1 on the
// value is 7 however deep the nesting goes.
std::string NestedCalls(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "abs(";
    text += "0-7";
    text.append(static_cast<std::size_t>(depth), ')');
    return text;
}

// The limit itself is still allowed; one call more fails. The same text that makes
// EvaluateExpression throw makes RunCalculation answer Failed instead.
TEST_F(EvaluateExpressionTest, EvaluatesCallsNestedAsDeepAsTheLimitAndFailsBeyondIt) {
    EXPECT_EQ(Evaluate(NestedCalls(kMaxCallNesting)), "7");
    EXPECT_THROW(Evaluate(NestedCalls(kMaxCallNesting + 1)), InvalidArgument);

    RecordingNotifier requestNotifier;
    EXPECT_EQ(RunCalculation(NestedCalls(kMaxCallNesting), settings, requestNotifier).status, CalculationOutcome::Evaluated);
    EXPECT_EQ(RunCalculation(NestedCalls(kMaxCallNesting + 1), settings, requestNotifier).status, CalculationOutcome::Failed);
}

TEST_F(EvaluateExpressionTest, TakesParenthesesNestedFarDeeperThanCalls) {
    // The nesting limit applies to calls and not to plain parentheses. The innermost "-2" gets its
    // zero operand, and the value passes outward unchanged until it is multiplied by 3.
    const std::size_t depth = 100000;
    const std::string text = std::string(depth, '(') + "-2" + std::string(depth, ')') + "*3";
    EXPECT_EQ(Evaluate(text), "-6");
}

// Zero means that the token is no operator. "-1" has to be among those, or a negative number in
// the token sequence would be taken for a minus sign.
TEST(OperatorPriorityTest, RanksTheSevenOperatorsAndNothingElse) {
    const std::pair<const char*, int> cases[] = {
        {"+", 1}, {"-", 1}, {"*", 2}, {"/", 2}, {"%", 3}, {"^", 3}, {"#", 3},
        {"(", 0}, {")", 0}, {"", 0}, {"2", 0}, {"++", 0}, {"x", 0}, {"-1", 0}, {"_bad_", 0},
    };
    for (const auto& [token, priority] : cases) EXPECT_EQ(OperatorPriority(token), priority) << token;
}

struct ParenCase {
    std::string text;
    std::ptrdiff_t open;
    std::ptrdiff_t close;
};

// The answer is the offset of the matching ')', or -1 if the text ends first. Counting begins at
// the given '(': "(()())" gives 5 from offset 0 but 2 from offset 1, and a surplus ')' after the
// match is not looked at.
TEST(FindClosingParenTest, PairsTheParenthesesThatFollowTheOpeningOne) {
    const ParenCase cases[] = {
        {"f(a(b)c)", 1, 7},
        {"(1+2)", 0, 4},
        {"()", 0, 1},
        {"(a)(b)", 0, 2},
        {"(1))", 0, 2},
        {"(()())", 0, 5},
        {"(()())", 1, 2},
        {"((1)(2))", 0, 7},
        {"sin((1))*3", 3, 7},
        {"((a)(b)(c))", 0, 10},
        {"((1)", 0, -1},
        {"(()(", 0, -1},
        {"(", 0, -1},
    };
    for (const auto& [text, open, close] : cases) EXPECT_EQ(FindClosingParen(text, open), close) << text;
}

}  // namespace
}  // namespace orvel
