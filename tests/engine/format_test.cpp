// The display text of a result: rounding digits and number formats.
#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "orvel/format.h"
#include "orvel/settings.h"

namespace orvel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

struct RoundedCase {
    double value;
    std::int32_t roundingDigits;
    std::string text;
};

TEST(FormatResultTest, ShowsAtMostTheChosenDecimalsWithoutTrailingZeros) {
    // Auto, given as -1, means twelve decimals. Halves go away from zero: 2.5 gives "3" and -2.5
    // gives "-3". The double nearest to 1.005 lies just below it, so two decimals give 1.00, shown
    // as "1". A negative value that rounds to zero keeps its sign.
    const RoundedCase cases[] = {
        {0.3, -1, "0.3"},
        {2, -1, "2"},
        {100, -1, "100"},
        {1.0 / 3, -1, "0.333333333333"},
        {123456.789, -1, "123456.789"},
        {1e20, -1, "100000000000000000000"},
        {-1e-13, -1, "-0"},
        {-0.0, -1, "-0"},
        {0, -1, "0"},
        {1.0 / 3, 3, "0.333"},
        {2, 3, "2"},
        {2.5, 0, "3"},
        {0.5, 0, "1"},
        {-2.5, 0, "-3"},
        {100, 0, "100"},   // no point, so no zeros go
        {1000.4, 0, "1000"},
        {0.125, 2, "0.13"},
        {1.005, 2, "1"},
        {10.0 / 3, 2, "3.33"},
        {0.999, 2, "1"},
        {-0.001, 2, "-0"},
        {1.0 / 3, -5, "0.333333333333"},       // any negative count is Auto
        {1.0 / 3, kInt32Min, "0.333333333333"},
    };
    for (const auto& [value, digits, text] : cases) {
        EXPECT_EQ(FormatResult(value, digits), text) << value << " with " << digits << " digits";
    }
}

TEST(FormatResultTest, ShowsEveryRoundingValueOfTheMenu) {
    // Both tables start with the Auto text, so the text for a digit count stands at index digits +
    // 1.
    const std::string twoThirds[] = {"0.666666666667", "1", "0.7", "0.67", "0.667", "0.6667", "0.66667",
                                     "0.666667", "0.6666667", "0.66666667", "0.666666667"};
    const std::string pi[] = {"3.14159265359", "3", "3.1", "3.14", "3.142", "3.1416", "3.14159",
                              "3.141593", "3.1415927", "3.14159265", "3.141592654"};
    for (std::int32_t digits = -1; digits <= 9; ++digits) {
        EXPECT_EQ(FormatResult(2.0 / 3, digits), twoThirds[digits + 1]) << digits;
        EXPECT_EQ(FormatResult(3.141592653589793, digits), pi[digits + 1]) << digits;
        // -1234.5 is exact in binary, so no decimals is a true tie and goes away from zero to
        // -1235.
        EXPECT_EQ(FormatResult(-1234.5, digits), digits == 0 ? "-1235" : "-1234.5") << digits;
    }
}

// A state file may bring any count; beyond the seventeenth digit there are only zeros to strip.
TEST(FormatResultTest, ShowsAllSeventeenDigitsForStoredCountsOfAnySize) {
    // Seventeen significant digits are the most that a result shows, which is why 0.1 ends in 01
    // here. Larger counts add zeros that are stripped again, so 57 and the largest 32-bit count
    // agree for these values.
    for (const std::int32_t digits : {57, 400, 401, 100000, kInt32Max}) {
        EXPECT_EQ(FormatResult(1.0 / 3, digits), "0.33333333333333331") << digits;
        EXPECT_EQ(FormatResult(0.1, digits), "0.10000000000000001") << digits;
        EXPECT_EQ(FormatResult(-2, digits), "-2") << digits;
        EXPECT_EQ(FormatResult(1e20, digits), "100000000000000000000") << digits;
    }
    // The count is a number of decimals, not of significant digits: 57 decimals of 1e-300 are all
    // zeros, while a count that reaches its first digit shows 299 zeros and the 1.
    EXPECT_EQ(FormatResult(1e-300, 57), "0");
    EXPECT_EQ(FormatResult(1e-300, kInt32Max), "0." + std::string(299, '0') + "1");
    EXPECT_EQ(FormatResult(DBL_TRUE_MIN, kInt32Max), "0." + std::string(323, '0') + "49406564584124654");
}

// These texts have no decimals to round and no zeros to strip, so every count gives the same word,
// with the sign kept for negative infinity.
TEST(FormatResultTest, LeavesValuesThatAreNotFiniteAlone) {
    for (const std::int32_t digits : {-1, 0, 2, 9, kInt32Max}) {
        EXPECT_EQ(FormatResult(kInf, digits), "inf");
        EXPECT_EQ(FormatResult(-kInf, digits), "-inf");
        EXPECT_EQ(FormatResult(kNan, digits), "nan");
    }
}

// One value with its text in each format. The Decimal text is not stored here, as the test builds
// it with FormatResult.
struct ShownCase {
    double value;
    std::string octal;
    std::string hex;
    std::string exponent;
    std::string integer;  // any other number format
};

// Octal, Hex and the integer form show the value truncated toward zero to 32 bits; whatever does
// not fit shows the pattern of -2147483648.
TEST(ApplyNumberFormatTest, ShowsTheValueInEachNumberFormat) {
    // The fraction is cut before the range matters, so 2147483647.9 still fits and -2147483648.9
    // does too. Negative values show their two's complement: -7.8 is cut to -7, which is
    // 0xfffffff9. Zero has no prefix in Octal or Hex. The exponent form is not limited to 32 bits
    // and keeps the sign of -0.0.
    const ShownCase cases[] = {
        {0.5, "0", "0", "5.000000e-001", "0"},
        {0, "0", "0", "0.000000e+000", "0"},
        {-0.0, "0", "0", "-0.000000e+000", "0"},
        {8, "010", "0x8", "8.000000e+000", "8"},
        {9.99, "011", "0x9", "9.990000e+000", "9"},
        {255.9, "0377", "0xff", "2.559000e+002", "255"},
        {1500, "02734", "0x5dc", "1.500000e+003", "1500"},
        {7.8, "07", "0x7", "7.800000e+000", "7"},
        {-7.8, "037777777771", "0xfffffff9", "-7.800000e+000", "-7"},
        {-1, "037777777777", "0xffffffff", "-1.000000e+000", "-1"},
        {-2.9, "037777777776", "0xfffffffe", "-2.900000e+000", "-2"},
        {2147483647.9, "017777777777", "0x7fffffff", "2.147484e+009", "2147483647"},
        {-2147483648.9, "020000000000", "0x80000000", "-2.147484e+009", "-2147483648"},
        {2147483648, "020000000000", "0x80000000", "2.147484e+009", "-2147483648"},
        {3000000000, "020000000000", "0x80000000", "3.000000e+009", "-2147483648"},
        {-2147483649, "020000000000", "0x80000000", "-2.147484e+009", "-2147483648"},
        {1e300, "020000000000", "0x80000000", "1.000000e+300", "-2147483648"},
        {kInf, "020000000000", "0x80000000", "inf", "-2147483648"},
        {-kInf, "020000000000", "0x80000000", "-inf", "-2147483648"},
        {kNan, "020000000000", "0x80000000", "nan", "-2147483648"},
    };
    for (const auto& [value, octal, hex, exponent, integer] : cases) {
        // The text is passed in with the value. Decimal hands it back, while the other formats
        // must work from the value itself: for -0.0 the text is "-0" but the integer form is "0".
        const std::string decimal = FormatResult(value, -1);
        EXPECT_EQ(ApplyNumberFormat(value, Decimal, decimal), decimal) << value;
        EXPECT_EQ(ApplyNumberFormat(value, Octal, decimal), octal) << value;
        EXPECT_EQ(ApplyNumberFormat(value, Hex, decimal), hex) << value;
        EXPECT_EQ(ApplyNumberFormat(value, Exponent, decimal), exponent) << value;
        // Numbers that name none of the four formats are accepted as well and fall back to the
        // integer form.
        for (const std::int32_t other : {4, 5, -1, 99, kInt32Max, kInt32Min}) {
            EXPECT_EQ(ApplyNumberFormat(value, other, decimal), integer) << value << " in format " << other;
        }
    }
}

TEST(ApplyNumberFormatTest, KeepsTheDecimalTextAsItCame) {
    // The text is deliberately not what the value alone would give, which shows that it is neither
    // rounded again nor rebuilt.
    EXPECT_EQ(ApplyNumberFormat(12.345, Decimal, "12.35"), "12.35");
}

TEST(ApplyNumberFormatTest, WritesTheExponentFormWithSevenDigitsAndThreeExponentDigits) {
    // Six decimals follow the first digit: 9999999.5 is 9.9999995e6, which rounds up to 10.000000
    // and so becomes 1.000000e+007. 1048576.5 is an exact tie; rounding it to even would give
    // 1.048576.
    const std::pair<double, const char*> cases[] = {
        {9999999.5, "1.000000e+007"},       // the carry moves the exponent
        {0.00099999995, "1.000000e-003"},
        {9.9999995, "9.999999e+000"},       // its 17-digit form is below the half
        {1048576.5, "1.048577e+006"},       // halves away from zero
        {-1048576.5, "-1.048577e+006"},
        {0.00001234, "1.234000e-005"},
        {-2.5, "-2.500000e+000"},
        {123456789, "1.234568e+008"},
        {0.1, "1.000000e-001"},
        {1e100, "1.000000e+100"},
        {DBL_MAX, "1.797693e+308"},
        {1e-310, "1.000000e-310"},
        {DBL_TRUE_MIN, "4.940656e-324"},
    };
    // The empty decimal text shows that the exponent form does not depend on it.
    for (const auto& [value, text] : cases) EXPECT_EQ(ApplyNumberFormat(value, Exponent, ""), text) << value;
}

// The pattern alone does not give the shown exponent form: in standard C "%e" writes 0.5 as
// 5.000000e-01, with two exponent digits, where ApplyNumberFormat shows three.
TEST(NumberFormatPatternTest, NamesThePrintfPatternOfEachFormat) {
    EXPECT_EQ(NumberFormatPattern(Octal), "%#o");
    EXPECT_EQ(NumberFormatPattern(Hex), "%#x");
    EXPECT_EQ(NumberFormatPattern(Exponent), "%e");
    for (const std::int32_t other : {4, -1, 99, kInt32Max, kInt32Min}) EXPECT_EQ(NumberFormatPattern(other), "%d");
}

}  // namespace
}  // namespace orvel
