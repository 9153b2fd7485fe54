// The bottom row makes room for longer button texts out of the result box alone.
#include <string>

#include <gtest/gtest.h>

#include "dialog/bottom_row.h"

namespace orvel::test {
namespace {

// Menu at 10..40, result box at 48..290, Result at 296..350.
constexpr BottomRow kRow{{10, 30}, {48, 242}, {296, 54}};

struct FitCase {
    int menuNeeds;
    int resultNeeds;
    BottomRow fitted;
};

class BottomRowTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(BottomRowTest, ButtonsGrowIntoTheResultBox) {
    EXPECT_EQ(FitButtons(kRow, GetParam().menuNeeds, GetParam().resultNeeds), GetParam().fitted);
}

INSTANTIATE_TEST_SUITE_P(Needs, BottomRowTest,
                         ::testing::Values(FitCase{20, 40, kRow},  // English: nothing moves
                                           FitCase{30, 54, kRow},  // exactly as wide
                                           FitCase{30, 70, {{10, 30}, {48, 226}, {280, 70}}},
                                           FitCase{36, 54, {{10, 36}, {54, 236}, {296, 54}}},
                                           FitCase{36, 70, {{10, 36}, {54, 220}, {280, 70}}}),
                         [](const ::testing::TestParamInfo<FitCase>& info) { return "case_" + std::to_string(info.index); });

}  // namespace
}  // namespace orvel::test
