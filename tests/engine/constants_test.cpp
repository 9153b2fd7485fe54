// The fourteen named constants.
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "constants.h"
#include "number_text.h"
#include "orvel/request.h"
#include "engine_test_support.h"

namespace orvel {
namespace {

using test::EngineTest;
using test::RecordingNotifier;

// One row serves both the lookup, which answers a stored text, and the full calculation, which
// rounds it for display.
struct ConstantCase {
    std::string name;
    double value;
    double tolerance;  // of the stored text against the value
    std::string shownInAuto;
};

// The golden ratio's two are stored with three decimals; the others with more digits than a
// double holds.
const ConstantCase kConstants[] = {
    {"fi", std::numbers::phi, 5e-4, "1.618"},
    {"fi1", std::numbers::phi - 1, 5e-4, "0.618"},
    {"e", std::numbers::e, 0, "2.718281828459"},
    {"log2e", std::numbers::log2e, 0, "1.442695040889"},
    {"log10e", std::numbers::log10e, 0, "0.434294481903"},
    {"ln2", std::numbers::ln2, 0, "0.69314718056"},
    {"ln10", std::numbers::ln10, 0, "2.302585092994"},
    {"pi", std::numbers::pi, 0, "3.14159265359"},
    {"pi2", std::numbers::pi / 2, 0, "1.570796326795"},  // pi/2, not 2pi
    {"pi4", std::numbers::pi / 4, 0, "0.785398163397"},
    {"pia", std::numbers::inv_pi, 0, "0.318309886184"},
    {"pib", 2 * std::numbers::inv_pi, 0, "0.636619772368"},
    {"sqrt2", std::numbers::sqrt2, 0, "1.414213562373"},
    {"sqrt1", std::numbers::sqrt2 / 2, 0, "0.707106781187"},  // 1/sqrt(2)
};

TEST(LookupConstantTest, AnswersATextThatReadsAsTheConstant) {
    for (const auto& [name, value, tolerance, shown] : kConstants) {
        // With a tolerance of zero the bound is value * 1e-16. The nearest other double is at
        // least 1.1e-16 of the value away, so the text must read back as exactly the expected
        // double.
        EXPECT_NEAR(ReadNumber(LookupConstant(name)), value, tolerance + value * 1e-16) << name;
    }
}

// The whole name must match, case included. Nothing is trimmed, so a caller has to drop blanks
// before the lookup.
TEST(LookupConstantTest, AnswersTheMarkerForAnyOtherName) {
    for (const char* name : {"PI", "Pi", "E", "FI", "pi ", " pi", "pi.", "", "phi", "sqrt", "ln", "log", "pi3",
                             "sqrt3", "fi2", "log2", "ee", "_bad_"}) {
        EXPECT_EQ(LookupConstant(name), kBadMarker) << "'" << name << "'";
    }
}

// A suite of its own, since GoogleTest does not let TEST and TEST_F share one suite name.
class ConstantExpressionTest : public EngineTest {};

// The defaults round to twelve decimals and strip trailing zeros: ln2 becomes 0.693147180560 and
// is shown as "0.69314718056".
TEST_F(ConstantExpressionTest, ShowsEachConstantRoundedToTwelveDecimals) {
    RecordingNotifier notifier;
    for (const auto& [name, value, tolerance, shown] : kConstants) {
        const CalculationOutcome outcome = RunCalculation(name, settings, notifier);
        EXPECT_EQ(outcome.status, CalculationOutcome::Evaluated) << name;
        EXPECT_EQ(outcome.resultText, shown) << name;
    }
}

}  // namespace
}  // namespace orvel
