// The checker's hints: their kinds, exact texts (trailing blanks included) and what they select.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checker.h"
#include "orvel/request.h"
#include "orvel/settings.h"
#include "engine_test_support.h"

namespace orvel {
namespace {

// HintKind is an alias, which a using-enum-declaration may not name.
using enum MessageKind;
using test::EngineTest;

// It has to differ from -1, which the cases below use as a real selection end: "pie" expects 0 to
// -1, up to the end of the text.
constexpr std::ptrdiff_t kNone = -2;  // no selection: the parenthesis hints

// A hint's kind and the characters it quotes.
struct Said {
    HintKind kind;
    // Left out for hints that quote nothing; the comparison with the empty string still proves
    // that nothing was quoted.
    std::string quoted = {};
};

// Positions are offsets into the expression as typed, blanks counted. The end is one past the last
// selected character, equal to the start for a bare caret, and -1 when the selection runs to the
// end of the text.
struct HintCase {
    std::string expression;
    Said hint;
    std::ptrdiff_t start;
    std::ptrdiff_t end;
};

// Runs a table of rejected expressions through CheckExpression. Each case gets a fresh hint, so
// nothing left by the case before can satisfy it. The ASSERT leaves the helper at the first
// expression that is wrongly accepted, which skips the rest of its table.
class CheckExpressionTest : public EngineTest {
protected:
    void ExpectHints(const std::vector<HintCase>& cases) {
        for (const auto& [expression, said, start, end] : cases) {
            ExpressionHint hint;
            ASSERT_FALSE(CheckExpression(expression, hint)) << "expression: '" << expression << "'";
            EXPECT_EQ(hint.kind, said.kind) << "expression: '" << expression << "'";
            EXPECT_EQ(hint.quoted, said.quoted) << "expression: '" << expression << "'";
            EXPECT_EQ(hint.hasSelection, start != kNone) << "expression: '" << expression << "'";
            // Without a selection the two positions are not compared, as only hasSelection counts
            // then.
            if (start != kNone) {
                EXPECT_EQ(hint.selectionStart, start) << "expression: '" << expression << "'";
                EXPECT_EQ(hint.selectionEnd, end) << "expression: '" << expression << "'";
            }
        }
    }
};

// The one place the texts the user reads are spelled out.
TEST_F(CheckExpressionTest, HintTextsKeepTheirBlanks) {
    // Three prompts are padded to twenty characters: "Enter expression" has 16 and gets four
    // blanks, "Paste number here" has 17 and gets three. The comparison is exact, so a trimmed
    // text fails.
    const std::pair<ExpressionHint, std::string> cases[] = {
        {{None}, ""},
        {{EnterExpression}, "Enter expression    "},
        {{PasteNumber}, "Paste number here   "},
        {{PasteOperator}, "Paste operator here "},
        {{SignsTogether, "+*"}, " Together '+*'  "},
        {{UnknownFunction}, "Unknown function"},
        {{UnknownConstant}, "Unknown constant"},
        {{UnknownSymbol, "$"}, "Unknown symbol '$'"},
        {{UnknownSymbol, "\xe2\x82\xac"}, "Unknown symbol '\xe2\x82\xac'"},
        {{MissingOpen}, "Missing '('"},
        {{MissingClose}, "Missing ')'"},
        {{MissingBoth}, "Missing '(' and ')'"},
    };
    for (const auto& [hint, text] : cases) EXPECT_EQ(HintText(hint), text);
}

// Passing the check does not promise a value: "sin()" and "sin(*2)" pass here but make
// EvaluateExpression throw, and "1/0" passes although it warns later. Blanks may stand inside
// names and numbers, as in "s in(0)" and "1 2".
TEST_F(CheckExpressionTest, PassesSoundExpressions) {
    const char* sound[] = {
        "5", "-2", "+2", "(2)", "2*(-3)", "2^(+1)", "((2))", "(2)*3", "sin(*2)", "sin()", "sin (2)",
        "s in(0)", "1 2", "2,5", "2.5", "pi", "pi 2", ".", "2*(3+4)^2", "log10(100)", "sin(cos(0))",
        "-(-3)", "fi1+fi", "e", "(2)-(3)", "sqrt2*sqrt1", "1/0", "2\r\n+3", "pi4",
    };
    for (const char* expression : sound) {
        // Filled with values that no check of these expressions would write, so the comparisons
        // below show that a passing check leaves the caller's hint alone.
        ExpressionHint hint{SignsTogether, "untouched", true, 7, 8};
        EXPECT_TRUE(CheckExpression(expression, hint)) << "expression: '" << expression << "': " << HintText(hint);
        EXPECT_EQ(hint.quoted, "untouched");
        EXPECT_EQ(hint.selectionStart, 7);
    }
}

// A lone sign counts as no expression, parentheses included, and blanks around it change nothing.
// The whole text is selected: " # " gives 0 to -1, not the position of the '#'.
TEST_F(CheckExpressionTest, AsksForAnExpressionWhenThereIsNoneOrOnlyASign) {
    ExpectHints({
        {"", {EnterExpression}, 0, -1},
        {"   ", {EnterExpression}, 0, -1},
        {"\r\n", {EnterExpression}, 0, -1},
        {"-", {EnterExpression}, 0, -1},
        {"(", {EnterExpression}, 0, -1},
        {")", {EnterExpression}, 0, -1},
        {"*", {EnterExpression}, 0, -1},
        {" # ", {EnterExpression}, 0, -1},
    });
}

// Start and end are equal, a caret where the number belongs: in front of a leading operator but
// after the blanks ("  *2" gives 2), or right behind a trailing sign ("2 - " gives 3, not 4). An
// open parenthesis at the end counts as such a sign, so "(((" asks for a number before its
// parentheses are counted.
TEST_F(CheckExpressionTest, AsksForANumberBeforeALeadingOperatorAndAfterATrailingSign) {
    ExpectHints({
        {"*2", {PasteNumber}, 0, 0},
        {"  *2", {PasteNumber}, 2, 2},
        {"/2", {PasteNumber}, 0, 0},
        {"^2", {PasteNumber}, 0, 0},
        {"#2", {PasteNumber}, 0, 0},
        {"%2", {PasteNumber}, 0, 0},
        {"*2+", {PasteNumber}, 0, 0},       // the leading operator is found first
        {"2+", {PasteNumber}, 2, 2},
        {"2+  ", {PasteNumber}, 2, 2},      // before the trailing blanks
        {"(((", {PasteNumber}, 3, 3},
        {"2*(", {PasteNumber}, 3, 3},
        {"2 - ", {PasteNumber}, 3, 3},
        {"2$+", {PasteNumber}, 3, 3},       // before the scan meets the '$'
        {"2+\r\n", {PasteNumber}, 4, 4},    // one past the last map entry; the pair stays in the map
    });
}

// The caret stands between the operands. With a blank there the place varies: "(2) 3" points just
// after the ')', while "2 sin(0)" and "(1) (2)" point just before the second operand. Two numbers
// parted by a blank are not an error, as "1 2" is one number.
TEST_F(CheckExpressionTest, AsksForAnOperatorBetweenOperands) {
    ExpectHints({
        {"(1)(2)", {PasteOperator}, 3, 3},
        {"(1) (2)", {PasteOperator}, 4, 4},
        {"2$3(1)(2)", {PasteOperator}, 6, 6},  // touching parentheses are found before the scan
        {"2(3)", {PasteOperator}, 1, 1},
        {"2pi", {PasteOperator}, 1, 1},
        {"2e5", {PasteOperator}, 1, 1},
        {"2 sin(0)", {PasteOperator}, 2, 2},
        {"(2)3", {PasteOperator}, 3, 3},
        {"(2)pi", {PasteOperator}, 3, 3},
        {"(2) 3", {PasteOperator}, 3, 3},     // just after the ')'
        {"(2).5", {PasteOperator}, 3, 3},
        {"sin(0)2", {PasteOperator}, 6, 6},
    });
}

// The caret goes right before the point that does not fit: in "2.3.4" that is offset 3. A comma
// counts as a point, so the '.' of "1,000.5" is already the second one. Digits within a constant's
// name start no number, hence "pi2.5" fails at its first point.
TEST_F(CheckExpressionTest, RejectsASecondPointInANumberAndAPointAfterAConstant) {
    ExpectHints({
        {"2.3.4", {PasteOperator}, 3, 3},
        {"1,000.5", {PasteOperator}, 5, 5},
        {"pi.5", {PasteOperator}, 2, 2},
        {"e.5", {PasteOperator}, 1, 1},
        {"pi2.5", {PasteOperator}, 3, 3},
        {"1..2", {PasteOperator}, 2, 2},
        {".5.", {PasteOperator}, 2, 2},
        {"2.3 .4", {PasteOperator}, 4, 4},
        {"1+sin(1.2.3)", {PasteOperator}, 9, 9},
        {"1.2.sin(0)", {PasteOperator}, 3, 3},  // the point is found before the name after it
        {"pi.sin(0)", {PasteOperator}, 2, 2},
    });
}

// The selection covers both signs and the blanks between them, while the quoted text holds the
// signs alone: in "2 +  * 3" they stand at 2 and 5, which selects 2 to 6 and quotes "+*".
// Parentheses can be half of such a pair, but "(-" and "(+" are accepted as the start of a signed
// number.
TEST_F(CheckExpressionTest, NamesTwoSignsThatStandTogether) {
    ExpectHints({
        {"2+-3", {SignsTogether, "+-"}, 1, 3},
        {"2 +  * 3", {SignsTogether, "+*"}, 2, 6},
        {"2*-3", {SignsTogether, "*-"}, 1, 3},
        {"2^-1", {SignsTogether, "^-"}, 1, 3},
        {"2**3", {SignsTogether, "**"}, 1, 3},
        {"2*()", {SignsTogether, "()"}, 2, 4},
        {"2+(*2)", {SignsTogether, "(*"}, 2, 4},
        {"2-(-)3", {SignsTogether, "-)"}, 3, 5},
        {"(2)+(3)+-1", {SignsTogether, "+-"}, 7, 9},
        {"2#%3", {SignsTogether, "#%"}, 1, 3},
        {"sin(-*2)", {SignsTogether, "-*"}, 4, 6},  // only the sign right after a call's '(' goes unpaired
    });
}

// A name followed by '(' is looked up as a function, otherwise as a constant; so "log10" alone is
// an unknown constant and "e(2)" an unknown function. The selection runs up to the next sign and
// takes blanks along: "p i e +1" gives 0 to 6. If the name ends the text, the end is -1.
TEST_F(CheckExpressionTest, NamesUnknownFunctionsAndConstants) {
    ExpectHints({
        {"sinx(2)", {UnknownFunction}, 0, 4},
        {"foo (2)", {UnknownFunction}, 0, 4},
        {"Sin(0)", {UnknownFunction}, 0, 3},
        {"sin2(0)", {UnknownFunction}, 0, 4},
        {"2+lg(1)", {UnknownFunction}, 2, 4},
        {"e(2)", {UnknownFunction}, 0, 1},
        {"x", {UnknownConstant}, 0, -1},
        {"pie", {UnknownConstant}, 0, -1},
        {"pie+1", {UnknownConstant}, 0, 3},
        {"x2+1", {UnknownConstant}, 0, 2},
        {"PI", {UnknownConstant}, 0, -1},
        {"1+pie", {UnknownConstant}, 2, -1},
        {"p i e +1", {UnknownConstant}, 0, 6},
        {"sin(x)", {UnknownConstant}, 4, 5},
        {"log10", {UnknownConstant}, 0, -1},
        {"e5", {UnknownConstant}, 0, -1},
    });
}

// Blanks and the pair "\r\n" are skipped, but a tab or a '\r' on its own is an unknown symbol. The
// symbol ends the name before it, so "pi$" reports the '$' and not a constant.
TEST_F(CheckExpressionTest, NamesTheFirstUnknownSymbol) {
    ExpectHints({
        {"2$3", {UnknownSymbol, "$"}, 1, 2},
        {"2\t3", {UnknownSymbol, "\t"}, 1, 2},
        {"\t", {UnknownSymbol, "\t"}, 0, 1},
        {"2=3", {UnknownSymbol, "="}, 1, 2},
        {"2 \xe9 3", {UnknownSymbol, "\xe9"}, 2, 3},
        {"pi$", {UnknownSymbol, "$"}, 2, 3},
        {"sin($)", {UnknownSymbol, "$"}, 4, 5},
        {"2_3", {UnknownSymbol, "_"}, 1, 2},
        {"2\r3", {UnknownSymbol, "\r"}, 1, 2},
    });
}

// Order matters as well as number: ")+(2" has one parenthesis of each kind, yet neither finds its
// partner, so both are missing.
TEST_F(CheckExpressionTest, CountsParenthesesWithoutSelectingAnything) {
    ExpectHints({
        {"(2", {MissingClose}, kNone, kNone},
        {"((2)", {MissingClose}, kNone, kNone},
        {"2)", {MissingOpen}, kNone, kNone},
        {"(2))", {MissingOpen}, kNone, kNone},
        {")+(2", {MissingBoth}, kNone, kNone},
        {"2+3)*(4", {MissingBoth}, kNone, kNone},
        {"sin(0", {MissingClose}, kNone, kNone},
    });
}

TEST_F(CheckExpressionTest, DoesNotDependOnTheSettings) {
    // Degrees, Hex and no decimals, each different from the default. CheckExpression takes no
    // settings, so the calls through RunCalculation are the ones that could bring them in.
    settings = {true, Hex, 0};
    test::RecordingNotifier notifier;
    EXPECT_EQ(RunCalculation("sinx(2)", settings, notifier).hint.kind, UnknownFunction);
    EXPECT_EQ(RunCalculation("pie", settings, notifier).hint.kind, UnknownConstant);
    ExpectHints({{"sinx(2)", {UnknownFunction}, 0, 4}, {"pie", {UnknownConstant}, 0, -1}});
    ExpressionHint hint;
    // The check judges form and not value: log(0) passes here, although its value is -inf.
    EXPECT_TRUE(CheckExpression("log(0)+log10(0)+acos(0)", hint));
}

}  // namespace
}  // namespace orvel
