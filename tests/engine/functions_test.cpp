// The fifteen built-in functions, in radians and in degrees.
#include <cstdint>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "evaluator.h"
#include "functions.h"
#include "number_text.h"
#include "orvel/settings.h"
#include "engine_test_support.h"

namespace orvel {
namespace {

using test::EngineTest;
using test::RecordingNotifier;

// One call with its number text under each angle unit; for functions that never convert, the two
// are equal.
struct CallCase {
    std::string call;
    std::string radians;
    std::string degrees;
};

class EvaluateFunctionTest : public EngineTest {
protected:
    // Answers the number text that an enclosing expression would read, with fifteen decimals and
    // its zeros, not the display text. Angle unit and rounding come from the fixture's settings at
    // the moment of the call.
    std::string Call(const std::string& call) { return EvaluateFunction(notifier, settings, call); }
    RecordingNotifier notifier;
};

// Degrees mode converts the argument of the six direct functions and the result of the three
// inverse ones; the others never convert.
TEST_F(EvaluateFunctionTest, ComputesEveryFunctionInBothAngleUnits) {
    // The hyperbolic functions convert their argument too: sinh(90) in degrees is sinh of pi/2,
    // about 2.3013. The inverse functions convert afterwards, so asin(1) goes from 1.5708 to 90.
    // tan(90) in degrees is huge but finite, because pi/2 has no exact double. Large values carry
    // seventeen significant digits and then zeros, as sinh(90) in radians shows.
    const CallCase cases[] = {
        {"sin(30)", "-0.988031624092862", "0.500000000000000"},
        {"sin(90)", "0.893996663600558", "1.000000000000000"},
        {"sin(0-1.5)", "-0.997494986604054", "-0.026176948307873"},
        {"sinh(1)", "1.175201193643801", "0.017454178629595"},
        {"sinh(90)", "610201647158920420000000000000000000000.000000000000000", "2.301298902307295"},
        {"asin(1)", "1.570796326794897", "90.000000000000000"},
        {"asin(0.5)", "0.523598775598299", "30.000000000000004"},
        {"asin(0-1)", "-1.570796326794897", "-90.000000000000000"},
        {"cos(60)", "-0.952412980415156", "0.500000000000000"},
        {"cos(0)", "1.000000000000000", "1.000000000000000"},
        {"cos(180)", "-0.598460069057858", "-1.000000000000000"},
        {"cosh(1)", "1.543080634815244", "1.000152312576256"},
        {"cosh(90)", "610201647158920420000000000000000000000.000000000000000", "2.509178478658057"},
        {"acos(0.5)", "1.047197551196598", "60.000000000000007"},
        {"acos(0-1)", "3.141592653589793", "180.000000000000000"},
        {"tan(45)", "1.619775190543862", "1.000000000000000"},
        {"tan(90)", "-1.995200412208242", "16331239353195370.000000000000000"},
        {"tan(1)", "1.557407724654902", "0.017455064928218"},
        {"tanh(0.5)", "0.462117157260010", "0.008726424742681"},
        {"tanh(90)", "1.000000000000000", "0.917152335667274"},
        {"atan(1)", "0.785398163397448", "45.000000000000000"},
        {"atan(0-2)", "-1.107148717794090", "-63.434948822922010"},
        {"ceil(0-1.5)", "-1.000000000000000", "-1.000000000000000"},
        {"ceil(2.1)", "3.000000000000000", "3.000000000000000"},
        {"floor(0-1.5)", "-2.000000000000000", "-2.000000000000000"},
        {"floor(2.9)", "2.000000000000000", "2.000000000000000"},
        {"exp(1)", "2.718281828459045", "2.718281828459045"},
        {"exp(0-40)", "0.000000000000000", "0.000000000000000"},
        {"exp(3)", "20.085536923187668", "20.085536923187668"},
        {"abs(0-2.5)", "2.500000000000000", "2.500000000000000"},
        {"abs(3)", "3.000000000000000", "3.000000000000000"},
        {"log(100)", "4.605170185988092", "4.605170185988092"},
        {"log(1)", "0.000000000000000", "0.000000000000000"},
        {"log10(100)", "2.000000000000000", "2.000000000000000"},
        {"log10(0.001)", "-3.000000000000000", "-3.000000000000000"},
    };
    for (const auto& [call, radians, degrees] : cases) {
        // The settings outlive each case, so the unit is set before both calls.
        settings.degrees = false;
        EXPECT_EQ(Call(call), radians) << call << " in radians";
        settings.degrees = true;
        EXPECT_EQ(Call(call), degrees) << call << " in degrees";
    }
}

// Names match whole and with their case. An unknown name is answered with the marker and not with
// an exception, and neither an empty name nor a constant such as e can be called. The natural
// logarithm is log, so "ln" is unknown.
TEST_F(EvaluateFunctionTest, AnswersTheMarkerForEveryOtherName) {
    for (const bool degrees : {false, true}) {
        settings.degrees = degrees;
        for (const char* call : {"Sin(0)", "SIN(0)", "sin2(0)", "sinus(0)", "sqrt(4)", "ln(1)", "log2(8)", "(0)", "e(0)"}) {
            EXPECT_EQ(Call(call), kBadMarker) << call;
        }
    }
}

// Such values are plain words without decimals, and no exception is raised. The hyperbolic
// arguments are large enough to overflow in both units: 100000 degrees are still about 1745
// radians, while a double gives out near 710.
TEST_F(EvaluateFunctionTest, WritesValuesOutsideTheRangeOfADoubleAsInfOrNan) {
    const std::pair<const char*, const char*> cases[] = {
        {"log(0)", "-inf"},   {"log10(0)", "-inf"}, {"asin(2)", "nan"},     {"acos(0-2)", "nan"},
        {"log(0-1)", "nan"},  {"exp(1000)", "inf"}, {"cosh(0-100000)", "inf"}, {"sinh(0-100000)", "-inf"},
    };
    for (const bool degrees : {false, true}) {
        settings.degrees = degrees;
        for (const auto& [call, text] : cases) EXPECT_EQ(Call(call), text) << call;
    }
}

// The argument becomes a text with fifteen decimals before the function sees it. Sixteen nines
// after the point therefore round up to 1, and floor answers 1 rather than 0. The Round setting
// must not reach this step, hence the same answers for each count.
TEST_F(EvaluateFunctionTest, ReadsItsArgumentAsAFifteenDecimalTextWhateverTheRounding) {
    for (const std::int32_t roundingDigits : {-1, 0, 2, 9}) {
        settings.roundingDigits = roundingDigits;
        EXPECT_EQ(Call("sin(0.5)"), "0.479425538604203") << roundingDigits;
        EXPECT_EQ(Call("sin(pi)"), "0.000000000000000") << roundingDigits;  // pi as 3.141592653589793
        EXPECT_EQ(Call("floor(0.9999999999999999)"), "1.000000000000000") << roundingDigits;
    }
}

struct RoundedCallCase {
    std::int32_t roundingDigits;
    bool degrees;
    std::string expression;
    std::string shown;
};

// Round shapes only the shown result. The comments give what a call showed while its argument
// was rounded like a result.
TEST_F(EvaluateFunctionTest, ShowsCallsRoundedOnlyAtTheEnd) {
    constexpr std::int32_t kAuto = -1;
    // With no decimals in degrees, sin(0.4)*1000 is 0.00698 times 1000, about 6.98, and only then
    // rounded to 7. In floor(floor(7.996)*1.5) the inner call gives 7, the product stays 10.5 and
    // the outer call gives 10.
    const RoundedCallCase cases[] = {
        {kAuto, false, "exp(pi)", "23.140692632779"},           // was 23.140692632784
        {kAuto, false, "sin(pi)", "0"},                         // was -0
        {kAuto, false, "ceil(0.0000000000001)", "1"},           // was 0
        {kAuto, false, "floor(0.9999999999999999)", "1"},       // 1.000000000000000 as a number text
        {0, false, "sin(0.5)", "0"},                            // was 1, from sin(1)
        {0, false, "sin(0.4)", "0"},
        {0, false, "exp(0.5*3)", "4"},                          // was 7, from exp(2)
        {0, true, "sin(0.4)*1000", "7"},                        // was 0
        {1, true, "cos(59.96)*100", "50.1"},                    // was 50, from cos(60)
        {1, true, "asin(0.96)", "73.7"},                        // was 90, from asin(1)
        {1, true, "asin(0.5)", "30"},
        {2, false, "1000*exp(0.055)", "1056.54"},               // was 1061.84
        {2, false, "floor(7.996)", "7"},                        // was 8
        {2, false, "floor(floor(7.996)*1.5)", "10"},            // was 12
        {2, false, "cos(0.004)", "1"},
        {9, false, "ceil(0.0000000001)", "1"},                  // was 0
        {9, true, "tan(45)", "1"},
    };
    for (const auto& [roundingDigits, degrees, expression, shown] : cases) {
        settings.roundingDigits = roundingDigits;
        settings.degrees = degrees;
        // Evaluated as the top level, since Call would answer the unrounded number text and the
        // Round setting would not show.
        EXPECT_EQ(EvaluateExpression(notifier, settings, expression, true), shown)
            << expression << " with Round " << roundingDigits << (degrees ? " in degrees" : " in radians");
    }
}

TEST_F(EvaluateFunctionTest, ReadsItsArgumentInDecimalWhateverTheNumberFormat) {
    // The braces turn the enumerators into the same integer type as the last entry; a list of
    // mixed types would not compile here.
    for (const std::int32_t format : {std::int32_t{Octal}, std::int32_t{Hex}, std::int32_t{Exponent}, std::int32_t{4}}) {
        settings.numberFormat = format;
        EXPECT_EQ(Call("exp(3)"), "20.085536923187668") << format;
        EXPECT_EQ(Call("exp(0.5*3)"), "4.481689070338065") << format;
    }
    // At the top level the format applies once, to the finished value: exp(3) is about 20.09, cut
    // to 20, which is 0x14 in Hex and 024 in Octal.
    settings.numberFormat = Hex;
    EXPECT_EQ(EvaluateExpression(notifier, settings, "exp(3)", true), "0x14");
    settings.numberFormat = Octal;
    EXPECT_EQ(EvaluateExpression(notifier, settings, "exp(3)", true), "024");
    settings.roundingDigits = 0;
    settings.numberFormat = Hex;
    EXPECT_EQ(EvaluateExpression(notifier, settings, "exp(2.5)", true), "0xc");  // was 0x14, from exp(3)
}

// The argument ends at the parenthesis that closes the call, so "abs(0-2)*3" answers 2 and not 6.
// Reducing what follows is left to the caller.
TEST_F(EvaluateFunctionTest, EvaluatesNestedCallsAndIgnoresWhatFollowsTheCall) {
    EXPECT_EQ(Call("sin(cos(0))"), "0.841470984807897");
    EXPECT_EQ(Call("sin(0)+5"), "0.000000000000000");
    EXPECT_EQ(Call("abs(0-2)*3"), "2.000000000000000");
    EXPECT_EQ(Call("abs((0-2)*3)"), "6.000000000000000");
}

// The second warning comes from a call whose name is unknown. If the name were looked up first,
// the count would stay at 1.
TEST_F(EvaluateFunctionTest, EvaluatesTheArgumentBeforeLookingAtTheName) {
    EXPECT_EQ(Call("sin(1/0)"), "0.000000000000000");
    EXPECT_EQ(notifier.warnings.size(), 1u);
    EXPECT_EQ(Call("foo(1/0)"), kBadMarker);
    EXPECT_EQ(notifier.warnings.size(), 2u);
}

}  // namespace
}  // namespace orvel
