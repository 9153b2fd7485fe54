// A later start of the program: the window's expression selected, or the start's expression
// computed as if typed; an open box keeps it waiting.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "window_logic_test_support.h"

namespace orvel::test {
namespace {

using SummonTest = WindowLogicTest;

TEST_F(SummonTest, WithoutAnExpressionSelectsTheWholeExpressionAndFocusesIt) {
    WindowLogic& window = Start();
    Prepare(u"1+2", u"3");
    view.selectionStart = view.caret = 1;
    window.OnSummon(std::nullopt);
    EXPECT_EQ(view.expression, u"1+2");
    EXPECT_EQ(view.selectionStart, 0);
    EXPECT_EQ(view.caret, 3);
    EXPECT_TRUE(view.expressionFocused);
    EXPECT_EQ(view.result, u"3");
    EXPECT_EQ(view.beeps, 0);
}

TEST_F(SummonTest, AnExpressionIsPutInAsTypedAndComputed) {
    const struct {
        std::u16string given;
        std::u16string typed;
        std::u16string result;
        int beeps;
    } cases[] = {
        {u"6*7", u"6*7", u"42", 0},
        {u"-5+3", u"-5+3", u"-2", 0},
        {u"2*PI", u"2*pi", u"6.28318530718", 0},
        {u"2+", u"2+", u"Paste number here   ", 1},
    };
    WindowLogic& window = Start();
    for (const auto& c : cases) {
        Prepare(u"1+2", u"3");
        view.beeps = 0;
        window.OnSummon(c.given);
        EXPECT_EQ(view.expression, c.typed);
        EXPECT_EQ(view.result, c.result);
        EXPECT_EQ(view.beeps, c.beeps);
        EXPECT_TRUE(view.expressionFocused);
    }
    // As with the Result command, each joined the history.
    view.Type(u"");
    window.OnRecallPrevious();
    EXPECT_EQ(view.expression, u"2+");
    window.OnRecallPrevious();
    EXPECT_EQ(view.expression, u"2*pi");
}

TEST_F(SummonTest, AnOpenBoxKeepsTheLastExpressionWaitingUntilItCloses) {
    WindowLogic& window = Start();
    Prepare(u"1+2", u"3");
    view.boxOpen = true;
    window.OnSummon(u"6*7");
    window.OnSummon(std::nullopt);  // a plain summons keeps it
    window.OnSummon(u"6*8");
    EXPECT_EQ(view.calls, std::vector<std::string>{});
    // A box closes over another still open: still waiting.
    window.OnModalBoxClosed();
    EXPECT_EQ(view.result, u"3");
    view.boxOpen = false;
    window.OnModalBoxClosed();
    EXPECT_EQ(view.expression, u"6*8");
    EXPECT_EQ(view.result, u"48");
    // Computed once only.
    Prepare(u"1+2", u"3");
    window.OnModalBoxClosed();
    EXPECT_EQ(view.calls, std::vector<std::string>{});
}

}  // namespace
}  // namespace orvel::test
