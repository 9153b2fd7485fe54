// Whole powers ("^") and roots ("#").
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "evaluator.h"
#include "powers.h"
#include "engine_test_support.h"

namespace orvel {
namespace {

using test::EngineTest;
using test::RecordingNotifier;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Same bits, so that the signs of zeros and infinities count; any nan matches any nan.
::testing::AssertionResult SameValue(double actual, double expected) {
    // Two nans can differ in sign and payload bits, so this test has to come before the bit
    // comparison below. The bit comparison in turn is needed because 0.0 == -0.0 holds for
    // doubles, and a lost sign of zero would pass unnoticed.
    if (std::isnan(actual) && std::isnan(expected)) return ::testing::AssertionSuccess();
    if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << actual << " (signbit " << std::signbit(actual) << "), want "
                                         << expected << " (signbit " << std::signbit(expected) << ")";
}

// The whole power as the plain loop computes it: 1, multiplied by x, m times.
double RepeatedMultiplication(double x, std::int64_t m) {
    // Starting from 1 makes m = 0 give 1 for each base, nan and infinity included. The product is
    // rounded after each step, and that exact chain of roundings is what the tests below compare
    // with.
    double product = 1;
    for (std::int64_t i = 0; i < m; ++i) product *= x;
    return product;
}

// Bases just beside 1 stay finite over long runs, so they show rounding differences that 2 or 10
// would hide behind infinity. The subnormals, signed zeros, infinities and nan check what happens
// at the ends of the range.
const double kBases[] = {
    2, 0.5, 3, 10, 0.1, 1.1, 7, 1.5, 1e-5, 1e300, 0.9,
    -2, -0.5, -3, -1.1, -0.1, -1e-300, -7,
    1.0000001, 0.9999999, -1.0000001, -0.9999999,
    std::nextafter(1.0, 2.0), std::nextafter(1.0, 0.0), -std::nextafter(1.0, 0.0), -std::nextafter(1.0, 2.0),
    1, -1, 0, -0.0, 3 * DBL_TRUE_MIN, -DBL_TRUE_MIN, DBL_MAX,
    kInf, -kInf, kNan,
};
// Several exponents sit at limits of the double: 2 ^ 1023 is finite and 2 ^ 1024 is infinite,
// while 0.5 ^ 1074 is the smallest subnormal and 0.5 ^ 1075 becomes 0. The reference loop runs
// once per unit of the exponent, so larger entries make the tests slower in proportion.
const std::int64_t kExponents[] = {
    0, 1, 2, 3, 4, 5, 7, 8, 10, 16, 31, 32, 33, 52, 53, 54, 63, 64, 100, 255, 256,
    1000, 1023, 1024, 1074, 1075, 2047, 10007, 65536, 99999, 999999,
};

// The match is to the bit, with no tolerance. A faster method such as repeated squaring rounds at
// other points and may end in a neighbouring double, so it passes only where it reproduces the
// loop's result.
TEST(IntegerPowerTest, EqualsRepeatedMultiplicationForWholeExponents) {
    for (const double x : kBases) {
        for (const std::int64_t m : kExponents) {
            EXPECT_TRUE(SameValue(IntegerPower(x, static_cast<double>(m)), RepeatedMultiplication(x, m)))
                << x << " ^ " << m;
        }
    }
}

// The reciprocal is taken once, after the whole product, and not by multiplying 1 / x. The two
// differ: 2 ^ -1074 is 1 / inf = 0 here, because 2 ^ 1074 overflows, whereas 0.5 multiplied 1074
// times gives the smallest subnormal.
TEST(IntegerPowerTest, TakesOneOverThePowerForNegativeExponents) {
    for (const double x : kBases) {
        for (const std::int64_t m : kExponents) {
            // Minus zero is no negative exponent, and the test above already covers 0.
            if (m == 0) continue;
            EXPECT_TRUE(SameValue(IntegerPower(x, -static_cast<double>(m)), 1 / RepeatedMultiplication(x, m)))
                << x << " ^ -" << m;
        }
    }
}

struct PowerCase {
    double x;
    double m;
    double power;
};

// These exponents lie at 2^31 - 1, too far for the reference loop to be practical, so the results
// are written out. The parity of the exponent decides the sign: -0.5 ^ 2147483647 shrinks to -0.0,
// and with 2147483646 to 0. For negative exponents the sign passes through the reciprocal, so -2 ^
// -2147483647 is 1 / -inf = -0.0.
TEST(IntegerPowerTest, KeepsTheSignOfZeroAndInfinityUpToTheLargestRepeatedExponent) {
    const PowerCase cases[] = {
        {2, 2147483647, kInf},
        {-2, 2147483647, -kInf},
        {-2, 2147483646, kInf},
        {0.5, 2147483647, 0},
        {-0.5, 2147483647, -0.0},
        {-0.5, 2147483646, 0},
        {1, 2147483647, 1},
        {-1, 2147483647, -1},
        {-1, 2147483646, 1},
        {0, 2147483647, 0},
        {-0.0, 2147483647, -0.0},
        {-0.0, 2147483646, 0},
        {-kInf, 2147483647, -kInf},
        {2, -2147483647, 0},
        {-2, -2147483647, -0.0},
        {0, -2147483647, kInf},
        {-0.0, -2147483647, -kInf},
        {-0.0, -2147483646, kInf},
    };
    for (const auto& [x, m, power] : cases) EXPECT_TRUE(SameValue(IntegerPower(x, m), power)) << x << " ^ " << m;
}

// From 2147483648 on, the expected results are those of std::pow. Most rows overflow or vanish,
// but 0.9999999 ^ -3e9 is about e^300 and so finite, which makes it the row that needs the very
// same bits as std::pow. The exponent 1e300 fits no 64-bit integer.
TEST(IntegerPowerTest, GivesWhatPowGivesBeyondTheLargestRepeatedExponent) {
    const PowerCase cases[] = {
        {2, 3000000000, kInf},
        {2, 2147483648, kInf},
        {0.5, 3000000000, 0},
        {-1, 3000000001, -1},
        {-2, 2147483649, -kInf},
        {2, -3000000000, 0},
        {0, -3000000000, kInf},
        {1.0000001, 1e10, std::pow(1.0000001, 1e10)},
        {0.9999999, -3e9, std::pow(0.9999999, -3e9)},
        {7, 1e300, kInf},
    };
    for (const auto& [x, m, power] : cases) EXPECT_TRUE(SameValue(IntegerPower(x, m), power)) << x << " ^ " << m;
}

// Base 1 matters most here: std::pow(1, nan) is 1 by the C standard, so handing a nan exponent
// straight to std::pow would not meet this test.
TEST(IntegerPowerTest, GivesNanForANanExponent) {
    for (const double x : {2.0, 1.0, 0.0, -1.0, kInf}) EXPECT_TRUE(std::isnan(IntegerPower(x, kNan))) << x;
}

struct RootCase {
    std::int64_t n;
    double x;
    double root;
};

// A negative degree means one over the root, so degree -3 of 8 is 1 / 2 = 0.5 and degree -2 of 0
// is infinity. Odd degrees accept negative radicands, which std::pow with a fractional exponent
// answers with nan. Even degrees of negative radicands give nan, and so does degree 0 for each
// radicand listed, 1 included.
TEST(NthRootTest, GivesTheRealRootOfTheTruncatedDegree) {
    const RootCase cases[] = {
        {2, 100, 10},
        {3, 27, 3},
        {3, 8, 2},
        {3, -8, -2},
        {5, -32, -2},
        {3, 0.125, 0.5},
        {2, 0.25, 0.5},
        {10, 1.0 / 1024, 0.5},
        {1, 5, 5},
        {1, -5, -5},
        {3, 0, 0},
        {7, 1, 1},
        {2, kInf, kInf},
        {3, -kInf, -kInf},
        {-2, 4, 0.5},
        {-3, 8, 0.5},
        {-3, -8, -0.5},
        {-1, 4, 0.25},
        {-2, kInf, 0},
        {-2, 0, kInf},
        {2, -4, kNan},
        {4, -16, kNan},
        {2, -1e-20, kNan},
        {-2, -4, kNan},
        {0, 2, kNan},
        {0, 1, kNan},
        {0, 0, kNan},
        {0, -1, kNan},
        {0, 0.5, kNan},
        {3, kNan, kNan},
        {2147483648, 1, 1},
    };
    for (const auto& [n, x, root] : cases) EXPECT_TRUE(SameValue(NthRoot(n, x), root)) << n << "th root of " << x;
}

// std::pow(x, 1.0 / n) alone does not meet this, since 1.0 / 3 is not exactly a third and the cube
// root of 64 can come out just below 4.
TEST(NthRootTest, FindsExactRootsExactly) {
    for (std::int64_t n = 2; n <= 12; ++n) {
        for (double k = 1; k <= 60; ++k) {
            const double power = std::pow(k, static_cast<double>(n));
            // Powers grow with k, so the first one over the limit ends the row for this degree.
            // For n = 12 the last base tried is 21, as 22 ^ 12 is about 1.29e16.
            if (power > 9007199254740992.0) break;  // beyond 2^53 the power itself is rounded
            EXPECT_EQ(NthRoot(n, power), k) << n << "th root of " << power;
            if (n % 2 == 1) {
                EXPECT_EQ(NthRoot(n, -power), -k) << n << "th root of " << -power;
            }
        }
    }
}

// How many doubles lie between two of the same sign.
std::int64_t UlpsApart(double a, double b) {
    // Doubles of one sign, read as integers, are ordered by magnitude without gaps, so the
    // difference counts the steps between them: 1.0 and its next neighbour are 1 apart. Across
    // signs the difference has no such meaning and could overflow.
    const std::int64_t distance = std::bit_cast<std::int64_t>(a) - std::bit_cast<std::int64_t>(b);
    return distance < 0 ? -distance : distance;
}

// Square roots must equal std::sqrt exactly, while other degrees may be one double away from the
// reference. The radicands reach down to the smallest subnormal, 2^-1074, whose cube root 2^-358
// is an ordinary double.
TEST(NthRootTest, IsCorrectToTheDoubleForTinyAndHugeRadicands) {
    const double radicands[] = {2, 3, 0.5, 0.1, 1e-20, 1e-30, 1e-100, 1e-300, DBL_MIN, DBL_TRUE_MIN,
                                1e20, 1e100, 1e300, DBL_MAX};
    for (const double x : radicands) {
        EXPECT_EQ(NthRoot(2, x), std::sqrt(x)) << x;
        EXPECT_LE(UlpsApart(NthRoot(3, x), std::cbrt(x)), 1) << "cube root of " << x << ": " << NthRoot(3, x)
                                                             << " against " << std::cbrt(x);
        EXPECT_EQ(NthRoot(3, -x), -NthRoot(3, x)) << x;
        for (const std::int64_t n : {5, 7, 13, 100}) {
            // Where long double is wider than double, the inexact 1 / n and the power keep spare
            // digits, and the cast rounds to double only at the end.
            const double near = static_cast<double>(std::pow(static_cast<long double>(x), 1.0L / n));
            EXPECT_LE(UlpsApart(NthRoot(n, x), near), 1) << n << "th root of " << x << ": " << NthRoot(n, x)
                                                         << " against " << near;
        }
    }
}

struct ShownCase {
    std::string text;
    std::string display;
    std::size_t warnings;
};

class PowerExpressionTest : public EngineTest {};

// Exponents and degrees lose their fraction toward zero: 2^2.9 is 2^2 = 4, 2^(0-0.5) is 2^0 = 1,
// and 2#0.9 has degree 0 and shows nan. An infinite power such as 0^(0-1) gives no warning; the
// single warning expected in the table comes with the division 1/0.
TEST_F(PowerExpressionTest, ShowsWholePowersAndRealRoots) {
    const ShownCase cases[] = {
        {"2^3000000000", "inf", 0},
        {"2^2147483648", "inf", 0},
        {"0.5^3000000000", "0", 0},
        {"(0-2)^2147483647", "-inf", 0},
        {"(0-1)^2147483649", "-1", 0},
        {"2^(0-1)", "0.5", 0},
        {"2^(0-10)", "0.0009765625", 0},
        {"0^(0-1)", "inf", 0},
        {"0^0", "1", 0},
        {"2^0.5", "1", 0},
        {"2^(0-0.5)", "1", 0},
        {"2^2.9", "4", 0},
        {"(0-2)^3", "-8", 0},
        {"1^asin(2)", "nan", 0},
        {"exp(1000)^0", "1", 0},
        {"exp(1000)^(0-1)", "0", 0},
        {"asin(2)^0", "1", 0},
        {"2#2", "1.414213562373", 0},
        {"0.5#2", "0.707106781187", 0},
        {"100#2", "10", 0},
        {"27#3", "3", 0},
        {"27#3.9", "3", 0},
        {"(0-8)#3", "-2", 0},
        {"(0-4)#2", "nan", 0},
        {"2#0", "nan", 0},
        {"2#0.9", "nan", 0},
        {"4#(0-2)", "0.5", 0},
        {"27#(0-3.9)", "0.333333333333", 0},
        {"(0-27)#(0-3)", "-0.333333333333", 0},
        {"0.00000000000000000001#2", "0.0000000001", 0},
        {"2#asin(2)", "nan", 0},
        {"8#(1/0)", "nan", 1},
        {"2#3000000000", "0.999999999677", 0},  // degree -2147483648: one over a root
    };
    for (const auto& [text, display, warnings] : cases) {
        // A new notifier for each case keeps the warnings of one expression out of the count of
        // the next.
        RecordingNotifier notifier;
        EXPECT_EQ(EvaluateExpression(notifier, settings, text, true), display) << text;
        EXPECT_EQ(notifier.warnings.size(), warnings) << text;
    }
}

// Digits enough that the last ones of the shown root count.
TEST_F(PowerExpressionTest, ShowsRootsOfLargeRadicandsToTheLastDigit) {
    // The cube root of 1e20 is shown with 7 + 10 = 17 significant digits. Neighbouring doubles
    // there are about 9.3e-10 apart, so a root one double off would already change the text.
    const ShownCase cases[] = {
        {"100000000000000000000#3", "4641588.8336127792", 0},
        {"1000000000000000000000000000000#3", "10000000000", 0},
        {"1" + std::string(60, '0') + "#5", "1000000000000", 0},
        {"1" + std::string(300, '0') + "#3", "1" + std::string(100, '0'), 0},
        {"2" + std::string(200, '0') + "#7", "41155971378360789000000000000", 0},
    };
    for (const auto& [text, display, warnings] : cases) {
        RecordingNotifier notifier;
        EXPECT_EQ(EvaluateExpression(notifier, settings, text, true), display) << text;
    }
}

}  // namespace
}  // namespace orvel
