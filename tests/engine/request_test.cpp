// One calculation request: checked, then evaluated, or rejected with a hint, or failed.
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "orvel/request.h"
#include "orvel/settings.h"
#include "engine_test_support.h"

namespace orvel {
namespace {

using test::EngineTest;
using test::RecordingNotifier;

// GoogleTest builds a new fixture for each test, so the notifier starts with no recorded warnings
// and then collects them over all the runs within one test.
class RunCalculationTest : public EngineTest {
protected:
    CalculationOutcome Run(const std::string& text) { return RunCalculation(text, settings, notifier); }
    std::string Shown(const std::string& text) {
        // The check is an EXPECT because an ASSERT may only stand in a function returning void. An
        // expression that isn't evaluated is reported with its hint, and its result text still
        // goes back to the caller.
        const CalculationOutcome outcome = Run(text);
        EXPECT_EQ(outcome.status, CalculationOutcome::Evaluated) << text << ": " << HintText(outcome.hint);
        return outcome.resultText;
    }
    RecordingNotifier notifier;
};

TEST_F(RunCalculationTest, RejectsAnEmptyExpressionWithoutTouchingTheSettings) {
    // A run that reset or overwrote any of these three would be caught by the checks after the
    // loop.
    settings = {true, Hex, 3};
    for (const char* text : {"", "  "}) {
        const CalculationOutcome outcome = Run(text);
        EXPECT_EQ(outcome.status, CalculationOutcome::Rejected);
        EXPECT_EQ(outcome.hint.kind, HintKind::EnterExpression);
        EXPECT_TRUE(outcome.hint.hasSelection);
        EXPECT_EQ(outcome.hint.selectionStart, 0);
        // An end of -1 stands for the end of the text, so 0 and -1 together select all of it,
        // blanks included.
        EXPECT_EQ(outcome.hint.selectionEnd, -1);
    }
    EXPECT_TRUE(settings.degrees);
    EXPECT_EQ(settings.numberFormat, Hex);
    EXPECT_EQ(settings.roundingDigits, 3);
}

TEST_F(RunCalculationTest, EvaluatesTheTextAsTyped) {
    // Blanks and line breaks drop out before the numbers are read and a comma counts as the
    // decimal point: "1 , 5 + 2" is 1.5+2, and "2 3" is 23. "pi 2" comes out as half of pi, not as
    // twice pi. The power binds tighter than a leading minus, hence -4.
    const std::pair<const char*, const char*> cases[] = {
        {"1 , 5 + 2", "3.5"},
        {"2 3", "23"},
        {"pi 2", "1.570796326795"},
        {"2*(3+4)^2", "98"},
        {"2\r\n*3", "6"},
        {"-2^2", "-4"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(text), shown) << text;
}

TEST_F(RunCalculationTest, TakesTextsUpToTheBoundAndSelectsWhatLiesBeyond) {
    // 11+1+...+1 of exactly the bound's length.
    std::string text = "11";
    while (text.size() < kMaxExpressionLength) text += "+1";
    // The text starts with two characters and grows by two, so it lands exactly on the bound only
    // while the bound is even. An odd bound would stop the test here.
    ASSERT_EQ(text.size(), kMaxExpressionLength);
    // Each "+1" takes two characters and adds 1. With a bound of 10 the text would be 11+1+1+1+1,
    // which gives 11 + (10 - 2) / 2 = 15.
    EXPECT_EQ(Shown(text), std::to_string(11 + (kMaxExpressionLength - 2) / 2));
    // The extra digit only turns the last 1 into 11, so the expression stays well formed and its
    // length is the sole ground for the rejection.
    text += "1";
    const CalculationOutcome outcome = Run(text);
    EXPECT_EQ(outcome.status, CalculationOutcome::Rejected);
    EXPECT_EQ(HintText(outcome.hint), "Expression too long");
    EXPECT_TRUE(outcome.hint.hasSelection);
    EXPECT_EQ(outcome.hint.selectionStart, static_cast<std::ptrdiff_t>(kMaxExpressionLength));
    EXPECT_EQ(outcome.hint.selectionEnd, -1);
}

TEST_F(RunCalculationTest, WarnsForEachDivisionByZeroAndShowsTheResult) {
    EXPECT_EQ(Shown("5/0"), "0");
    // The list is not cleared between runs, so the expected counts add up: one division, then two
    // more for 3, then another two for 5. Each such division yields 0 and evaluation goes on, so
    // 1/0+sin(1/0) is 0+sin(0).
    EXPECT_EQ(notifier.warnings.size(), 1u);
    EXPECT_EQ(Shown("1/0+1/0"), "0");
    EXPECT_EQ(notifier.warnings.size(), 3u);
    EXPECT_EQ(Shown("1/0+sin(1/0)"), "0");
    EXPECT_EQ(notifier.warnings.size(), 5u);
    for (const auto& [text, caption] : notifier.warnings) {
        EXPECT_EQ(text, "Division to the zero!");
        EXPECT_EQ(caption, "Attention");
    }
}

TEST_F(RunCalculationTest, FollowsTheSettingsOfTheMoment) {
    settings.roundingDigits = 2;
    EXPECT_EQ(Shown("10/3"), "3.33");
    // -1 is the Auto rounding, which shows up to twelve decimals here. It stays in force for the
    // checks that follow, as does each later setting until it is assigned again.
    settings.roundingDigits = -1;
    EXPECT_EQ(Shown("10/3"), "3.333333333333");
    settings.degrees = true;
    EXPECT_EQ(Shown("sin(30)"), "0.5");
    settings.degrees = false;
    EXPECT_EQ(Shown("sin(30)"), "-0.988031624093");
    EXPECT_EQ(Shown("sin(pi)"), "0");  // Auto rounds the result, not the argument
    settings.numberFormat = Hex;
    EXPECT_EQ(Shown("255"), "0xff");
    settings.numberFormat = Exponent;
    EXPECT_EQ(Shown("1500"), "1.500000e+003");
}

// Display steps after the engine's formatting start from the value the text shows.
TEST_F(RunCalculationTest, KeepsTheValueTheTextShows) {
    // 24691/2 is 12345.5. With no decimals the text rounds to 12346 while the value keeps its
    // half, which a double holds exactly, so it can be compared with EXPECT_EQ.
    settings.roundingDigits = 0;
    const CalculationOutcome outcome = Run("24691/2");
    EXPECT_EQ(outcome.resultText, "12346");
    EXPECT_EQ(outcome.value, 12345.5);
}

TEST_F(RunCalculationTest, FailsForSequencesTheCheckerLetsThrough) {
    // Each of these lacks an operand right after an opening bracket. They end as Failed rather
    // than Rejected, so callers must be ready for a failure even when the checker raised no hint.
    for (const char* text : {"sin()", "sin(*2)", "cos(/2)+1", "sin(*1/0)"}) {
        const CalculationOutcome outcome = Run(text);
        EXPECT_EQ(outcome.status, CalculationOutcome::Failed) << text;
        EXPECT_TRUE(outcome.resultText.empty()) << text;
    }
    // "sin(*1/0)" contains a division by zero, yet nothing is recorded: the failure comes before
    // that division would give its warning.
    EXPECT_TRUE(notifier.warnings.empty());
}

struct NotFiniteCase {
    std::string text;
    std::string decimal;
    std::string exponent;
};

// Whatever is not a finite number stays so through every stage, and checking goes on around it.
TEST_F(RunCalculationTest, ShowsValuesThatAreNotFiniteInEveryFormat) {
    // The cases follow floating-point rules: infinity times 0 and infinity minus infinity are nan,
    // while 1/exp(1000) is back to a finite 0. In 1/log(1)+asin(2) the divisor is 0, so the
    // quotient counts as 0 and the nan comes from asin(2) alone.
    const NotFiniteCase cases[] = {
        {"asin(2)+1", "nan", "nan"},
        {"exp(1000)*0", "nan", "nan"},
        {"log(0)", "-inf", "-inf"},
        {"log(0-1)", "nan", "nan"},
        {"exp(1000)", "inf", "inf"},
        {"0-exp(1000)", "-inf", "-inf"},
        {"exp(1000)-exp(1000)", "nan", "nan"},
        {"2*log(0)+1", "-inf", "-inf"},
        {"abs(log(0))", "inf", "inf"},
        {"sin(exp(1000))", "nan", "nan"},
        {"atan(exp(1000))*2", "3.14159265359", "3.141593e+000"},
        {"exp(0-exp(1000))", "0", "0.000000e+000"},
        {"1/exp(1000)", "0", "0.000000e+000"},
        {"1/log(1)+asin(2)", "nan", "nan"},
    };
    for (const auto& [text, decimal, exponent] : cases) {
        settings.numberFormat = Decimal;
        EXPECT_EQ(Shown(text), decimal) << text;
        settings.numberFormat = Exponent;
        EXPECT_EQ(Shown(text), exponent) << text;
    }
}

TEST_F(RunCalculationTest, ShowsTheIntegerPatternOfTheLowestValueForValuesThatAreNotFinite) {
    // All three texts are the same 32-bit pattern, that of -2147483648. Format 4 is a stored
    // number beyond the named formats and shows it as a plain decimal integer.
    const std::pair<std::int32_t, const char*> formats[] = {{Octal, "020000000000"}, {Hex, "0x80000000"}, {4, "-2147483648"}};
    for (const char* text : {"asin(2)+1", "exp(1000)*0", "log(0)", "exp(1000)"}) {
        for (const auto& [format, shown] : formats) {
            settings.numberFormat = format;
            EXPECT_EQ(Shown(text), shown) << text << " in format " << format;
        }
    }
}

TEST_F(RunCalculationTest, ShowsStoredRoundingCountsOfAnySize) {
    for (const std::int32_t digits : {57, 2147483647}) {
        settings.roundingDigits = digits;
        EXPECT_EQ(Shown("1/3"), "0.33333333333333298") << digits;  // the double of 0.333333333333333
        EXPECT_EQ(Shown("10/4"), "2.5") << digits;
        EXPECT_EQ(Shown("sin(1/3)"), "0.32719469679615198") << digits;
    }
}

// Any text at all ends as a display text, a hint or a failure.
TEST_F(RunCalculationTest, EndsEveryTextInOneOfTheThreeOutcomes) {
    // Digits, operators and the letters of function names make valid pieces likely, while the last
    // few characters, two of them bytes outside ASCII, bring in symbols that don't belong in an
    // expression.
    const std::string alphabet = "0123456789.,+-*/%^#()  sincoexplgtahbfrqd\r\n\t$\x80\xff";
    // The standard fixes the output of mt19937 for a given seed, and plain remainders are used
    // instead of a library distribution, whose results may differ between implementations. A
    // failing text therefore comes up again on every run.
    std::mt19937 random(20240611);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const std::size_t length = random() % 24;
        for (std::size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        const CalculationOutcome outcome = Run(text);
        switch (outcome.status) {
            case CalculationOutcome::Evaluated:
                EXPECT_FALSE(outcome.resultText.empty()) << text;
                break;
            case CalculationOutcome::Rejected:
                EXPECT_NE(outcome.hint.kind, HintKind::None) << text;
                // Positions are meaningful only with a selection. Both may equal the text's size,
                // which is the place after the last character, and only the end may be -1.
                if (outcome.hint.hasSelection) {
                    EXPECT_GE(outcome.hint.selectionStart, 0) << text;
                    EXPECT_GE(outcome.hint.selectionEnd, -1) << text;
                    EXPECT_LE(outcome.hint.selectionStart, static_cast<std::ptrdiff_t>(text.size())) << text;
                    EXPECT_LE(outcome.hint.selectionEnd, static_cast<std::ptrdiff_t>(text.size())) << text;
                }
                break;
            case CalculationOutcome::Failed:
                break;
        }
    }
}

}  // namespace
}  // namespace orvel
