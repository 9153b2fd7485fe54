// The Result command: what each outcome does to the boxes, the selection, the beep, the error box
// and the focus.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "text/unicode_text.h"
#include "window_logic_test_support.h"

namespace orvel::test {
namespace {

constexpr std::ptrdiff_t kUnchanged = -2;  // the selection stays as it was: the caret at 1

struct ResultCase {
    std::u16string expression;
    std::u16string shown;               // the result box afterwards
    std::ptrdiff_t selectionStart;      // kUnchanged: no selection made
    std::ptrdiff_t selectionEnd;
    int beeps;
    std::vector<std::string> boxes;     // "caption|text"
    bool focused;                       // the expression box got the focus
};

void PrintTo(const ResultCase& c, std::ostream* os) { *os << Utf8FromUtf16(c.expression); }

const std::string kDivision = "Attention|Division to the zero!";
const std::string kImproper = "Orvel|Encountered an improper argument.";

class ResultOutcomeTest : public WindowLogicTestWithParam<ResultCase> {};

TEST_P(ResultOutcomeTest, ShowsSelectsBeepsAndFocusesAsTheOutcomeSays) {
    const ResultCase& c = GetParam();
    WindowLogic& window = Start();
    Prepare(c.expression, u"before");
    view.selectionStart = view.caret = 1;
    window.OnResultCommand();

    EXPECT_EQ(view.result, c.shown);
    EXPECT_EQ(view.expression, c.expression);  // a request never changes the expression
    if (c.selectionStart == kUnchanged) {
        EXPECT_EQ(view.selectionStart, 1);
        EXPECT_EQ(view.caret, 1);
    } else {
        EXPECT_EQ(view.selectionStart, c.selectionStart);
        EXPECT_EQ(view.caret, c.selectionEnd);
    }
    // The result names what the hint selected, so that a screen reader speaks it with the hint.
    const std::u16string selected =
        c.selectionStart == kUnchanged
            ? u""
            : c.expression.substr(static_cast<std::size_t>(c.selectionStart),
                                  static_cast<std::size_t>(c.selectionEnd - c.selectionStart));
    EXPECT_EQ(view.hintSelection, selected);
    EXPECT_EQ(view.beeps, c.beeps);
    EXPECT_EQ(view.boxes, c.boxes);
    EXPECT_EQ(view.expressionFocused, c.focused);
}

INSTANTIATE_TEST_SUITE_P(
    Evaluated, ResultOutcomeTest,
    ::testing::Values(ResultCase{u"1 , 5 + 2", u"3.5", kUnchanged, 0, 0, {}, true},
                      ResultCase{u"2 3", u"23", kUnchanged, 0, 0, {}, true},
                      ResultCase{u"pi 2", u"1.570796326795", kUnchanged, 0, 0, {}, true},
                      ResultCase{u"5/0", u"0", kUnchanged, 0, 0, {kDivision}, true},
                      ResultCase{u"1/0+1/0", u"0", kUnchanged, 0, 0, {kDivision, kDivision}, true}));

INSTANTIATE_TEST_SUITE_P(
    Rejected, ResultOutcomeTest,
    ::testing::Values(ResultCase{u"", u"Enter expression    ", 0, 0, 1, {}, true},
                      ResultCase{u"   ", u"Enter expression    ", 0, 3, 1, {}, true},
                      ResultCase{u"  *2", u"Paste number here   ", 2, 2, 1, {}, true},
                      ResultCase{u"2+  ", u"Paste number here   ", 2, 2, 1, {}, true},
                      ResultCase{u"2 +  * 3", u" Together '+*'  ", 2, 6, 1, {}, true},
                      ResultCase{u"pie+1", u"Unknown constant", 0, 3, 1, {}, true},
                      ResultCase{u"foo (2)", u"Unknown function", 0, 4, 1, {}, true},
                      ResultCase{u"1,5 $", u"Unknown symbol '$'", 4, 5, 1, {}, true},
                      ResultCase{u"2+é", u"Unknown symbol 'é'", 2, 3, 1, {}, true},
                      ResultCase{u"2+€", u"Unknown symbol '€'", 2, 3, 1, {}, true},
                      // The selection takes the whole pair, never half of it.
                      ResultCase{u"2+😀1", u"Unknown symbol '😀'", 2, 4, 1, {}, true},
                      // Parenthesis hints change only the result box.
                      ResultCase{u"(2", u"Missing ')'", kUnchanged, 0, 1, {}, false},
                      ResultCase{u"2)", u"Missing '('", kUnchanged, 0, 1, {}, false}));

// Nothing written back, no beep, no focus change.
INSTANTIATE_TEST_SUITE_P(Failed, ResultOutcomeTest,
                         ::testing::Values(ResultCase{u"sin()", u"before", kUnchanged, 0, 0, {kImproper}, false},
                                           ResultCase{u"sin(*2)", u"before", kUnchanged, 0, 0, {kImproper}, false}));

using ResultTest = WindowLogicTest;

TEST_F(ResultTest, HintSelectsBeforeTheResultShowsAndThenBeeps) {
    WindowLogic& window = Start();
    Prepare(u"2+");
    window.OnResultCommand();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"SelectExpressionRange", "FocusExpressionBox", "ShowResult",
                                                    "Beep"}));
}

TEST_F(ResultTest, DivisionWarningComesBeforeTheValue) {
    WindowLogic& window = Start();
    Prepare(u"1/0");
    window.OnResultCommand();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"ShowErrorBox", "ShowResult", "FocusExpressionBox"}));
}

}  // namespace
}  // namespace orvel::test
