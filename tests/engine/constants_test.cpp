// The fourteen named constants.
#include <string>

#include <gtest/gtest.h>

#include "engine/constants.h"
#include "engine/number_text.h"
#include "engine/request.h"
#include "engine_test_support.h"

namespace orvel {
namespace {

using test::EngineTest;
using test::RecordingNotifier;

struct ConstantCase {
    std::string name;
    std::string valueText;
    std::string shownInAuto;
};

const ConstantCase kConstants[] = {
    {"fi", "1.618", "1.618"},
    {"fi1", "0.618", "0.618"},
    {"e", "2.71828182845904523536", "2.718281828459"},
    {"log2e", "1.44269504088896340736", "1.442695040889"},
    {"log10e", "0.434294481903251827651", "0.434294481903"},
    {"ln2", "0.693147180559945309417", "0.69314718056"},
    {"ln10", "2.30258509299404568402", "2.302585092994"},
    {"pi", "3.14159265358979323846", "3.14159265359"},
    {"pi2", "1.57079632679489661923", "1.570796326795"},   // pi/2, not 2pi
    {"pi4", "0.785398163397448309616", "0.785398163397"},
    {"pia", "0.318309886183790671538", "0.318309886184"},
    {"pib", "0.636619772367581343076", "0.636619772368"},
    {"sqrt2", "1.41421356237309504880", "1.414213562373"},
    {"sqrt1", "0.707106781186547524401", "0.707106781187"},  // 1/sqrt(2)
};

TEST(LookupConstantTest, AnswersTheStoredTextOfEachConstant) {
    for (const auto& [name, valueText, shown] : kConstants) EXPECT_EQ(LookupConstant(name), valueText) << name;
}

TEST(LookupConstantTest, AnswersTheMarkerForAnyOtherName) {
    for (const char* name : {"PI", "Pi", "E", "FI", "pi ", " pi", "pi.", "", "phi", "sqrt", "ln", "log", "pi3",
                             "sqrt3", "fi2", "log2", "ee", "_bad_"}) {
        EXPECT_EQ(LookupConstant(name), kBadMarker) << "'" << name << "'";
    }
}

class ConstantExpressionTest : public EngineTest {};

TEST_F(ConstantExpressionTest, ShowsEachConstantRoundedToTwelveDecimals) {
    RecordingNotifier notifier;
    for (const auto& [name, valueText, shown] : kConstants) {
        const CalculationOutcome outcome = RunCalculation(name, settings, notifier);
        EXPECT_EQ(outcome.status, CalculationOutcome::Evaluated) << name;
        EXPECT_EQ(outcome.resultText, shown) << name;
    }
}

}  // namespace
}  // namespace orvel
