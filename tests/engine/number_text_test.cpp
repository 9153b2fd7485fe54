// Number texts between the engine's stages, and the normalisation of an expression text.
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "normalize.h"
#include "number_text.h"

namespace orvel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

struct NormalizeCase {
    std::string text;
    std::string normalized;
};

TEST(NormalizeExpressionTest, RemovesBlanksTurnsCommasIntoPointsAndRemovesLineBreakPairs) {
    const NormalizeCase cases[] = {
        {"1, 2\r\n+3", "1.2+3"},
        {"a\rb", "a\rb"},          // a lone CR stays
        {"a\nb", "a\nb"},          // a lone LF stays
        {"\n\r", "\n\r"},          // LF CR is no pair
        {"\r \n", ""},             // the blank goes first, so CR and LF meet
        {"\r\r\n\n", ""},          // removing the inner pair makes a new one
        {"2 3", "23"},
        {"p i 2", "pi2"},
        {"1\t2", "1\t2"},          // a tab is no blank
        {"1,000.5", "1.000.5"},
        {"  ", ""},
        {"", ""},
    };
    for (const auto& [text, normalized] : cases) {
        std::string work = text;
        NormalizeExpression(work);
        EXPECT_EQ(work, normalized) << "text: " << text;
    }
}

struct FixedCase {
    double value;
    int decimals;
    std::string text;
};

// Seventeen significant digits, every digit beyond them 0, then halves away from zero at the cut.
TEST(FormatFixedTest, WritesSeventeenSignificantDigitsRoundedHalfAwayFromZero) {
    const FixedCase cases[] = {
        {1.0 / 3, 15, "0.333333333333333"},
        {-0.0, 15, "-0.000000000000000"},
        {0.0, 15, "0.000000000000000"},
        {0.0, 0, "0"},
        {0.49999999999999994, 15, "0.500000000000000"},
        {std::ldexp(1.0, 70), 0, "1180591620717411300000"},
        {1e23, 0, "99999999999999992000000"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {0.125, 2, "0.13"},
        {1.005, 2, "1.00"},   // its 17-digit form is 1.0049999999999999
        {2.675, 2, "2.67"},
        {9.995, 2, "9.99"},
        {-1234.5678, 2, "-1234.57"},
        {-0.4, 0, "-0"},      // the sign bit decides the sign, not the rounded digits
        {7, 3, "7.000"},
        {99.5, 0, "100"},     // a carry out of the first digit
        {999.9996, 3, "1000.000"},
        {std::nextafter(1.0, 0.0), 15, "1.000000000000000"},
        {3.8345984555143975, 15, "3.834598455514398"},   // below the half in binary, at it in 17 digits
        {4.4257841843704995, 15, "4.425784184370500"},
        {0.1591718758802555, 15, "0.159171875880256"},
        {123456.789, 15, "123456.789000000000000"},
        {0.1, 20, "0.10000000000000001000"},
        {0.00012345678901234567, 20, "0.00012345678901234567"},
        {16331239353195370.0, 15, "16331239353195370.000000000000000"},
        {1e20, 0, "100000000000000000000"},
        {5e-16, 15, "0.000000000000001"},
        {4e-16, 15, "0.000000000000000"},
        {1e-20, 15, "0.000000000000000"},
        {-1e-20, 15, "-0.000000000000000"},
        {DBL_TRUE_MIN, 15, "0.000000000000000"},
    };
    for (const auto& [value, decimals, text] : cases) {
        EXPECT_EQ(FormatFixed(value, decimals), text) << "value " << value << ", decimals " << decimals;
    }
}

TEST(FormatFixedTest, WritesEveryIntegerDigitOfTheLargestValues) {
    EXPECT_EQ(FormatFixed(DBL_MAX, 0), "17976931348623157" + std::string(292, '0'));
    EXPECT_EQ(FormatFixed(-1e300, 1), "-10000000000000001" + std::string(284, '0') + ".0");
}

TEST(FormatFixedTest, WritesManyDecimalsAsZerosBeyondTheSeventeenthDigit) {
    EXPECT_EQ(FormatFixed(1.0 / 3, 400), "0.33333333333333331" + std::string(383, '0'));
    EXPECT_EQ(FormatFixed(1e-300, 320), "0." + std::string(299, '0') + "1" + std::string(20, '0'));
}

TEST(FormatFixedTest, WritesInfAndNanWithoutDigits) {
    EXPECT_EQ(FormatFixed(kInf, 15), "inf");
    EXPECT_EQ(FormatFixed(-kInf, 15), "-inf");
    EXPECT_EQ(FormatFixed(kNan, 15), "nan");
    EXPECT_EQ(FormatFixed(-kNan, 15), "nan");
    EXPECT_EQ(FormatFixed(std::log(-1.0), 0), "nan");  // the library's nan may carry a sign bit
}

struct ReadCase {
    std::string text;
    double value;
};

// The longest leading decimal number: sign, digits, point, digits; no exponent.
TEST(ReadNumberTest, ReadsTheLongestLeadingDecimalNumber) {
    const ReadCase cases[] = {
        {"-0.500000000000000", -0.5},
        {"2.3.4", 2.3},
        {"1.000.5", 1.0},
        {"_bad_", 0},
        {"", 0},
        {".", 0},
        {"-", 0},
        {"12abc", 12},
        {".5", 0.5},
        {"5.", 5},
        {"+5", 5},
        {"2e5", 2},
        {"007", 7},
        {"3.14159265358979323846", 3.141592653589793},
        {"0.434294481903251827651", 0.4342944819032518},
        {"16331239353195370.000000000000000", 16331239353195370.0},
        {"1180591620717411300000", 1180591620717411300000.0},
        {"0.000000000000000", 0},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ReadNumber(text), value) << "text: " << text;
    }
}

TEST(ReadNumberTest, ReadsNegativeZeroWithItsSign) {
    EXPECT_TRUE(std::signbit(ReadNumber("-0.000000000000000")));
    EXPECT_FALSE(std::signbit(ReadNumber("0.000000000000000")));
}

TEST(ReadNumberTest, ReadsBackTheTextsOfValuesThatAreNotFinite) {
    EXPECT_EQ(ReadNumber("inf"), kInf);
    EXPECT_EQ(ReadNumber("-inf"), -kInf);
    EXPECT_TRUE(std::isnan(ReadNumber("nan")));
    for (const double value : {kInf, -kInf, kNan}) {
        const double back = ReadNumber(FormatFixed(value, 15));
        EXPECT_TRUE(back == value || (std::isnan(back) && std::isnan(value))) << value;
    }
}

TEST(ReadNumberTest, ReadsDigitsBeyondTheRangeOfADoubleAsInfinityOrZero) {
    EXPECT_EQ(ReadNumber("1" + std::string(400, '0')), kInf);
    EXPECT_EQ(ReadNumber("-1" + std::string(400, '0') + ".5"), -kInf);
    EXPECT_EQ(ReadNumber("0." + std::string(400, '0') + "1"), 0);
    EXPECT_EQ(ReadNumber(std::string(400, '0') + "2.5"), 2.5);
    EXPECT_EQ(ReadNumber("0." + std::string(309, '0') + "1"), 1e-310);  // a subnormal still reads
}

TEST(ReadNumberTest, ReadsBackEveryFifteenDecimalTextItWasWrittenFrom) {
    for (const double value : {0.1, 1.0 / 3, -2.5, 98.0, 1e15 + 0.5, -123456.789}) {
        const std::string text = FormatFixed(value, 15);
        EXPECT_EQ(FormatFixed(ReadNumber(text), 15), text);
    }
}

}  // namespace
}  // namespace orvel
