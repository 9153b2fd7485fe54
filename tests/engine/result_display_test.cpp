// Display steps after the engine's formatting: digit grouping and engineering notation.
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "orvel/format.h"
#include "orvel/result_display.h"
#include "number_text.h"

namespace orvel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
// The separator may take more than one byte in UTF-8, so the code below advances and erases by its
// size and never by 1.
const std::string kSeparator(kGroupSeparator);

// "1 234" with the blanks standing for the group separator.
std::string Grouped(std::string text) {
    // The search resumes after the separator just put in. From "1 234 567" the first pass replaces
    // the blank at 1 and the next looks only at what follows it.
    for (std::size_t at = 0; (at = text.find(' ', at)) != std::string::npos; at += kSeparator.size()) text.replace(at, 1, kSeparator);
    return text;
}

// Builds the outcome a successful request would hand over, without running an expression, so
// values that are awkward to type, such as -0.0 or 5e-324, can reach the display step directly.
CalculationOutcome Evaluated(double value, const CalcSettings& settings) {
    CalculationOutcome outcome;
    outcome.status = CalculationOutcome::Evaluated;
    outcome.value = value;
    outcome.resultText = ShownNumber(value, settings);
    return outcome;
}

// The same settings go into the formatting and into the display step. With options of {} the
// result is the plain text the other tests compare against.
std::string Shown(double value, std::int32_t rounding, std::int32_t format, DisplayOptions options) {
    const CalcSettings settings{.degrees = false, .numberFormat = format, .roundingDigits = rounding};
    return DisplayedResult(Evaluated(value, settings), settings, options);
}

constexpr DisplayOptions kGrouped{.groupDigits = true, .engineering = false};
constexpr DisplayOptions kEngineering{.groupDigits = false, .engineering = true};

struct ValueCase {
    double value;
    std::string autoText;  // rounding Auto, then 0, 2 and 9 digits
    std::string round0;
    std::string round2;
    std::string round9;
};

// Each case's value shown at rounding Auto, 0, 2 and 9, its texts passed through expected().
void ExpectAtRoundings(std::span<const ValueCase> cases, std::int32_t format, DisplayOptions options,
                       std::string (*expected)(std::string)) {
    // The value is printed with each failure because the four checks of a case share their line
    // numbers with those of all the other cases.
    for (const ValueCase& c : cases) {
        EXPECT_EQ(Shown(c.value, -1, format, options), expected(c.autoText)) << c.value;
        EXPECT_EQ(Shown(c.value, 0, format, options), expected(c.round0)) << c.value;
        EXPECT_EQ(Shown(c.value, 2, format, options), expected(c.round2)) << c.value;
        EXPECT_EQ(Shown(c.value, 9, format, options), expected(c.round9)) << c.value;
    }
}

TEST(GroupDigitsTest, GroupsTheIntegerPartOfDecimalResultsAtEachRounding) {
    // Grouping has to work on the rounded text: 999.5 with no decimals becomes 1000 and so gains a
    // separator. Decimals stay ungrouped however many there are, as 0.0000001 shows, and negative
    // zero keeps its sign.
    const ValueCase cases[] = {
        {0, "0", "0", "0", "0"},
        {-0.0, "-0", "-0", "-0", "-0"},
        {-1234567.25, "-1 234 567.25", "-1 234 567", "-1 234 567.25", "-1 234 567.25"},
        {999, "999", "999", "999", "999"},
        {999.5, "999.5", "1 000", "999.5", "999.5"},
        {1000, "1 000", "1 000", "1 000", "1 000"},
        {1234567891.25, "1 234 567 891.25", "1 234 567 891", "1 234 567 891.25", "1 234 567 891.25"},
        {1e15, "1 000 000 000 000 000", "1 000 000 000 000 000", "1 000 000 000 000 000", "1 000 000 000 000 000"},
        {1e-7, "0.0000001", "0", "0", "0.0000001"},
        {kNan, "nan", "nan", "nan", "nan"},
        {kInf, "inf", "inf", "inf", "inf"},
        {-kInf, "-inf", "-inf", "-inf", "-inf"},
    };
    ExpectAtRoundings(cases, Decimal, kGrouped, Grouped);
}

// At every rounding the grouped text is the plain one with separators only between digits of the
// integer part, every group but the first three digits long.
TEST(GroupDigitsTest, AddsOnlySeparatorsAtEveryRounding) {
    for (const double value : {0.0, -1234567.891, 999.0, 1000.0, 1e15, 1e20, 1e-7, -98765.4321, kNan, kInf}) {
        for (std::int32_t rounding = -1; rounding <= 9; ++rounding) {
            const std::string plain = Shown(value, rounding, Decimal, {});
            const std::string grouped = Shown(value, rounding, Decimal, kGrouped);
            std::string rejoined = grouped;
            // Taking every separator out again must give back the plain text, which proves that
            // grouping neither drops, adds nor changes any other character.
            for (std::size_t at; (at = rejoined.find(kSeparator)) != std::string::npos;) rejoined.erase(at, kSeparator.size());
            EXPECT_EQ(rejoined, plain) << value << " at " << rounding;
            // Without a decimal point find() returns npos, the largest size_t, so the minimum
            // makes the end of the text the limit.
            const std::size_t point = std::min(grouped.find('.'), grouped.size());
            std::size_t run = 0;
            // Starting at the first digit skips a minus sign. For nan and inf there is no digit,
            // so the start is npos and the loop doesn't run.
            for (std::size_t i = grouped.find_first_of("0123456789"); i < point; ++i) {
                if (grouped.compare(i, kSeparator.size(), kSeparator) == 0) {
                    EXPECT_TRUE(run >= 1 && run <= 3) << grouped;
                    run = 0;
                    // One less than the separator's size, because the loop's own increment adds
                    // the last step.
                    i += kSeparator.size() - 1;
                    continue;
                }
                ++run;
            }
            // The run left over here is the group next to the point, which must be full once there
            // is a separator: -98765.4321 counts 2 digits before its separator and 3 after it.
            // Without one, as in 999 or 0, the run may be shorter.
            if (grouped.find(kSeparator) != std::string::npos) {
                EXPECT_EQ(run, 3u) << grouped;
            }
        }
    }
}

TEST(GroupDigitsTest, LeavesOtherFormatsAndTextsWithoutDigitsAlone) {
    EXPECT_EQ(Shown(1234567, -1, Hex, kGrouped), "0x12d687");
    EXPECT_EQ(Shown(1234567, -1, Octal, kGrouped), "04553207");
    EXPECT_EQ(Shown(1234567, -1, Exponent, kGrouped), "1.234567e+006");
    EXPECT_EQ(Shown(1234567, -1, 4, kGrouped), "1234567");  // a stored format without an item
    // These go straight to GroupDigits because formatting a number yields no empty text or bare
    // sign. Neither must make it read outside the string.
    EXPECT_EQ(GroupDigits(""), "");
    EXPECT_EQ(GroupDigits("-"), "-");
    EXPECT_EQ(GroupDigits("-inf"), "-inf");
}

TEST(EngineeringFormTest, ShowsMantissasOfOneToThreeDigitsAtEachRounding) {
    // Mantissa and exponent shift together until the exponent is a multiple of 3: 0.000123 is
    // 1.23e-4 and becomes 123e-006. For 5e-324 nothing shifts, since 324 is 3 times 108. Trailing
    // zeros stay, unlike in the decimal form.
    const ValueCase cases[] = {
        {0, "0.000000e+000", "0e+000", "0.00e+000", "0.000000000e+000"},
        {-0.0, "-0.000000e+000", "-0e+000", "-0.00e+000", "-0.000000000e+000"},
        {-1234567.25, "-1.234567e+006", "-1e+006", "-1.23e+006", "-1.234567250e+006"},
        {999, "999.000000e+000", "999e+000", "999.00e+000", "999.000000000e+000"},
        {1000, "1.000000e+003", "1e+003", "1.00e+003", "1.000000000e+003"},
        {12345, "12.345000e+003", "12e+003", "12.35e+003", "12.345000000e+003"},
        {0.000123, "123.000000e-006", "123e-006", "123.00e-006", "123.000000000e-006"},
        {1e15, "1.000000e+015", "1e+015", "1.00e+015", "1.000000000e+015"},
        {1e-7, "100.000000e-009", "100e-009", "100.00e-009", "100.000000000e-009"},
        // Rounding that carries into a new digit moves to the next group when it must.
        {999.9999999, "1.000000e+003", "1e+003", "1.00e+003", "999.999999900e+000"},
        {99.9999999, "100.000000e+000", "100e+000", "100.00e+000", "99.999999900e+000"},
        {9.5, "9.500000e+000", "10e+000", "9.50e+000", "9.500000000e+000"},
        {1e300, "1.000000e+300", "1e+300", "1.00e+300", "1.000000000e+300"},
        {5e-324, "4.940656e-324", "5e-324", "4.94e-324", "4.940656458e-324"},
        {kNan, "nan", "nan", "nan", "nan"},
        {kInf, "inf", "inf", "inf", "inf"},
        {-kInf, "-inf", "-inf", "-inf", "-inf"},
    };
    // The lambda captures nothing and so converts to the plain function pointer the helper takes.
    // It returns the expected texts unchanged, as they are already written out in full.
    ExpectAtRoundings(cases, Exponent, kEngineering, [](std::string text) { return text; });
}

// At every rounding: the exponent a multiple of 3, one to three digits before the point, as many
// decimals as the rounding asks (Auto: six), and the text reads back as the value.
TEST(EngineeringFormTest, KeepsItsShapeAndValueAtEveryRounding) {
    for (const double value : {0.0, -1234567.891, 999.0, 1000.0, 1e15, 1e-7, 3.0e-5, -0.5, 123456789.0, 1e-300}) {
        for (std::int32_t rounding = -1; rounding <= 9; ++rounding) {
            const std::string text = EngineeringForm(value, rounding);
            const std::size_t e = text.find('e');
            ASSERT_NE(e, std::string::npos) << text;
            // stoi reads "-003" as -3, and in C++ the remainder of a negative multiple of 3 is 0
            // as well, so no absolute value is needed.
            EXPECT_EQ(std::stoi(text.substr(e + 1)) % 3, 0) << text;
            const std::size_t start = text.starts_with('-') ? 1 : 0;
            // With a rounding of 0 there is no point, and the digits before the e are then the
            // whole mantissa.
            const std::size_t point = std::min(text.find('.'), e);
            EXPECT_TRUE(point - start >= 1 && point - start <= 3) << text;
            const std::size_t decimals = point == e ? 0 : e - point - 1;
            EXPECT_EQ(decimals, static_cast<std::size_t>(rounding < 0 ? 6 : rounding)) << text;
            // This is what one unit of the last shown decimal is worth. For -1234567.891 at two
            // decimals the text is -1.23e+006 and the step 10^(6-2) = 10000; the text is off by
            // about 4568, within half a step. The factor 1.000001 below leaves room for the error
            // of the test's own arithmetic.
            const double mantissaStep = std::pow(10.0, std::stoi(text.substr(e + 1)) - static_cast<int>(decimals));
            EXPECT_NEAR(ReadNumber(text.substr(0, e)) * std::pow(10.0, std::stoi(text.substr(e + 1))), value,
                        mantissaStep / 2 * 1.000001)
                << text;
        }
    }
}

// Stored roundings beyond the menu's: digits past the seventeenth are zeros, and the count has
// the same bound as the decimal form's.
TEST(EngineeringFormTest, BoundsStoredRoundingsOfAnySize) {
    // The mantissa has 17 significant digits, 3 before the point and 14 after it, so 20 decimals
    // end in six zeros.
    EXPECT_EQ(EngineeringForm(1.0 / 3, 20), "333.33333333333331000000e-003");
    const std::string widest = EngineeringForm(1.0 / 3, std::numeric_limits<std::int32_t>::max());
    // Any count above 400 is cut to 400, so the largest stored value makes a text of 4 + 400 + 5
    // characters instead of a gigantic one.
    EXPECT_EQ(widest, EngineeringForm(1.0 / 3, 400));
    EXPECT_EQ(widest.size(), std::string("333.").size() + 400 + std::string("e-003").size());
}

TEST(EngineeringFormTest, ShowsOnlyOverTheExponentFormat) {
    EXPECT_EQ(Shown(12345, -1, Exponent, {}), "1.234500e+004");
    EXPECT_EQ(Shown(12345, -1, Decimal, kEngineering), "12345");
    EXPECT_EQ(Shown(12345, -1, Hex, kEngineering), "0x3039");
    // Grouping has no effect on the exponent format, so with both options on only the engineering
    // form shows.
    EXPECT_EQ(Shown(12345, -1, Exponent, {.groupDigits = true, .engineering = true}), "12.345000e+003");
}

TEST(WithoutGroupSeparatorsTest, TakesOutOnlyTheSeparator) {
    // The separator is the narrow no-break space, U+202F. Other blanks, the ordinary space
    // included, must survive because they are part of what was typed or pasted.
    EXPECT_EQ(WithoutGroupSeparators(u"-1\u202f234\u202f567.25"), u"-1234567.25");
    EXPECT_EQ(WithoutGroupSeparators(u"1\u2009234 5"), u"1\u2009234 5");  // a thin space is not one
    EXPECT_EQ(WithoutGroupSeparators(u""), u"");
}

}  // namespace
}  // namespace orvel
