// The checker's hints: exact texts (trailing blanks included) and what they select.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/checker.h"
#include "engine/settings.h"
#include "engine_test_support.h"

namespace orvel {
namespace {

using test::EngineTest;

constexpr std::ptrdiff_t kNone = -2;  // no selection: the parenthesis hints

struct HintCase {
    std::string expression;
    std::string hint;
    std::ptrdiff_t start;
    std::ptrdiff_t end;
};

const char kEnter[] = "Enter expression    ";
const char kNumber[] = "Paste number here   ";
const char kOperator[] = "Paste operator here ";

class CheckExpressionTest : public EngineTest {
protected:
    void ExpectHints(const std::vector<HintCase>& cases) {
        for (const auto& [expression, text, start, end] : cases) {
            ExpressionHint hint;
            ASSERT_FALSE(CheckExpression(expression, hint)) << "expression: '" << expression << "'";
            EXPECT_EQ(hint.text, text) << "expression: '" << expression << "'";
            EXPECT_EQ(hint.hasSelection, start != kNone) << "expression: '" << expression << "'";
            if (start != kNone) {
                EXPECT_EQ(hint.selectionStart, start) << "expression: '" << expression << "'";
                EXPECT_EQ(hint.selectionEnd, end) << "expression: '" << expression << "'";
            }
        }
    }
};

TEST_F(CheckExpressionTest, HintTextsKeepTheirBlanks) {
    EXPECT_EQ(std::string(kEnter).size(), 20u);
    EXPECT_EQ(std::string(kNumber).size(), 20u);
    EXPECT_EQ(std::string(kOperator).size(), 20u);
}

TEST_F(CheckExpressionTest, PassesSoundExpressions) {
    const char* sound[] = {
        "5", "-2", "+2", "(2)", "2*(-3)", "2^(+1)", "((2))", "(2)*3", "sin(*2)", "sin()", "sin (2)",
        "s in(0)", "1 2", "2,5", "2.5", "pi", "pi 2", ".", "2*(3+4)^2", "log10(100)", "sin(cos(0))",
        "-(-3)", "fi1+fi", "e", "(2)-(3)", "sqrt2*sqrt1", "1/0", "2\r\n+3", "pi4",
    };
    for (const char* expression : sound) {
        ExpressionHint hint{"untouched", true, 7, 8};
        EXPECT_TRUE(CheckExpression(expression, hint)) << "expression: '" << expression << "': " << hint.text;
        EXPECT_EQ(hint.text, "untouched");
        EXPECT_EQ(hint.selectionStart, 7);
    }
}

TEST_F(CheckExpressionTest, AsksForAnExpressionWhenThereIsNoneOrOnlyASign) {
    ExpectHints({
        {"", kEnter, 0, -1},
        {"   ", kEnter, 0, -1},
        {"\r\n", kEnter, 0, -1},
        {"-", kEnter, 0, -1},
        {"(", kEnter, 0, -1},
        {")", kEnter, 0, -1},
        {"*", kEnter, 0, -1},
        {" # ", kEnter, 0, -1},
    });
}

TEST_F(CheckExpressionTest, AsksForANumberBeforeALeadingOperatorAndAfterATrailingSign) {
    ExpectHints({
        {"*2", kNumber, 0, 0},
        {"  *2", kNumber, 2, 2},
        {"/2", kNumber, 0, 0},
        {"^2", kNumber, 0, 0},
        {"#2", kNumber, 0, 0},
        {"%2", kNumber, 0, 0},
        {"*2+", kNumber, 0, 0},       // the leading operator is found first
        {"2+", kNumber, 2, 2},
        {"2+  ", kNumber, 2, 2},      // before the trailing blanks
        {"(((", kNumber, 3, 3},
        {"2*(", kNumber, 3, 3},
        {"2 - ", kNumber, 3, 3},
        {"2$+", kNumber, 3, 3},       // before the scan meets the '$'
        {"2+\r\n", kNumber, 4, 4},    // one past the last map entry; the pair stays in the map
    });
}

TEST_F(CheckExpressionTest, AsksForAnOperatorBetweenOperands) {
    ExpectHints({
        {"(1)(2)", kOperator, 3, 3},
        {"(1) (2)", kOperator, 4, 4},
        {"2$3(1)(2)", kOperator, 6, 6},  // touching parentheses are found before the scan
        {"2(3)", kOperator, 1, 1},
        {"2pi", kOperator, 1, 1},
        {"2e5", kOperator, 1, 1},
        {"2 sin(0)", kOperator, 2, 2},
        {"(2)3", kOperator, 3, 3},
        {"(2)pi", kOperator, 3, 3},
        {"(2) 3", kOperator, 3, 3},     // just after the ')'
        {"(2).5", kOperator, 3, 3},
        {"sin(0)2", kOperator, 6, 6},
    });
}

TEST_F(CheckExpressionTest, RejectsASecondPointInANumberAndAPointAfterAConstant) {
    ExpectHints({
        {"2.3.4", kOperator, 3, 3},
        {"1,000.5", kOperator, 5, 5},
        {"pi.5", kOperator, 2, 2},
        {"e.5", kOperator, 1, 1},
        {"pi2.5", kOperator, 3, 3},
        {"1..2", kOperator, 2, 2},
        {".5.", kOperator, 2, 2},
        {"2.3 .4", kOperator, 4, 4},
        {"1+sin(1.2.3)", kOperator, 9, 9},
        {"1.2.sin(0)", kOperator, 3, 3},  // the point is found before the name after it
        {"pi.sin(0)", kOperator, 2, 2},
    });
}

TEST_F(CheckExpressionTest, NamesTwoSignsThatStandTogether) {
    ExpectHints({
        {"2+-3", " Together '+-'  ", 1, 3},
        {"2 +  * 3", " Together '+*'  ", 2, 6},
        {"2*-3", " Together '*-'  ", 1, 3},
        {"2^-1", " Together '^-'  ", 1, 3},
        {"2**3", " Together '**'  ", 1, 3},
        {"2*()", " Together '()'  ", 2, 4},
        {"2+(*2)", " Together '(*'  ", 2, 4},
        {"2-(-)3", " Together '-)'  ", 3, 5},
        {"(2)+(3)+-1", " Together '+-'  ", 7, 9},
        {"2#%3", " Together '#%'  ", 1, 3},
        {"sin(-*2)", " Together '-*'  ", 4, 6},  // only the sign right after a call's '(' goes unpaired
    });
}

TEST_F(CheckExpressionTest, NamesUnknownFunctionsAndConstants) {
    ExpectHints({
        {"sinx(2)", "Unknown function", 0, 4},
        {"foo (2)", "Unknown function", 0, 4},
        {"Sin(0)", "Unknown function", 0, 3},
        {"sin2(0)", "Unknown function", 0, 4},
        {"2+lg(1)", "Unknown function", 2, 4},
        {"e(2)", "Unknown function", 0, 1},
        {"x", "Unknown constant", 0, -1},
        {"pie", "Unknown constant", 0, -1},
        {"pie+1", "Unknown constant", 0, 3},
        {"x2+1", "Unknown constant", 0, 2},
        {"PI", "Unknown constant", 0, -1},
        {"1+pie", "Unknown constant", 2, -1},
        {"p i e +1", "Unknown constant", 0, 6},
        {"sin(x)", "Unknown constant", 4, 5},
        {"log10", "Unknown constant", 0, -1},
        {"e5", "Unknown constant", 0, -1},
    });
}

TEST_F(CheckExpressionTest, NamesTheFirstUnknownSymbol) {
    ExpectHints({
        {"2$3", "Unknown symbol '$'", 1, 2},
        {"2\t3", "Unknown symbol '\t'", 1, 2},
        {"\t", "Unknown symbol '\t'", 0, 1},
        {"2=3", "Unknown symbol '='", 1, 2},
        {"2 \xe9 3", "Unknown symbol '\xe9'", 2, 3},
        {"pi$", "Unknown symbol '$'", 2, 3},
        {"sin($)", "Unknown symbol '$'", 4, 5},
        {"2_3", "Unknown symbol '_'", 1, 2},
        {"2\r3", "Unknown symbol '\r'", 1, 2},
    });
}

TEST_F(CheckExpressionTest, CountsParenthesesWithoutSelectingAnything) {
    ExpectHints({
        {"(2", "Missing ')'", kNone, kNone},
        {"((2)", "Missing ')'", kNone, kNone},
        {"2)", "Missing '('", kNone, kNone},
        {"(2))", "Missing '('", kNone, kNone},
        {")+(2", "Missing '(' and ')'", kNone, kNone},
        {"2+3)*(4", "Missing '(' and ')'", kNone, kNone},
        {"sin(0", "Missing ')'", kNone, kNone},
    });
}

TEST_F(CheckExpressionTest, DoesNotDependOnTheSettings) {
    settings = {true, Hex, 0};
    ExpectHints({{"sinx(2)", "Unknown function", 0, 4}, {"pie", "Unknown constant", 0, -1}});
    ExpressionHint hint;
    EXPECT_TRUE(CheckExpression("log(0)+log10(0)+acos(0)", hint));
}

}  // namespace
}  // namespace orvel
