// The result box widened to its widest text, the form kept aligned around it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/control_columns.h"
#include "form_places.h"

namespace orvel::test {
namespace {

constexpr std::size_t kResultBox = 1;

struct WidenCase {
    int width;
    int grown;
    Corners widened;
};

class ControlColumnsTest : public ::testing::TestWithParam<WidenCase> {};

TEST_P(ControlColumnsTest, TheResultBoxWidensAndTheFormStaysAligned) {
    std::vector<Rect> controls = kForm;
    EXPECT_EQ(WidenBox(controls, kResultBox, GetParam().width), GetParam().grown);
    EXPECT_EQ(CornersOf(controls), GetParam().widened);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, ControlColumnsTest,
    ::testing::Values(WidenCase{0, 0, CornersOf(kForm)},    // no text: never narrower than the form
                      WidenCase{200, 0, CornersOf(kForm)},  // a text the form fits
                      WidenCase{256, 0, CornersOf(kForm)},  // exactly as wide
                      WidenCase{257, 1,
                                {{48, 5, 367, 31}, {48, 36, 305, 62}, {313, 36, 367, 62}, {4, 5, 40, 31}, {4, 36, 40, 62}}},
                      WidenCase{600, 344,
                                {{48, 5, 710, 31}, {48, 36, 648, 62}, {656, 36, 710, 62}, {4, 5, 40, 31}, {4, 36, 40, 62}}}),
    [](const ::testing::TestParamInfo<WidenCase>& info) {
        return "width_" + std::to_string(info.param.width);
    });

TEST(ControlColumnsTest, ABoxAtTheRightEdgeGrowsAlone) {
    // A box with nothing right of it, under a shorter control that stays.
    std::vector<Rect> controls = {{0, 0, 50, 20}, {0, 30, 100, 50}};
    EXPECT_EQ(WidenBox(controls, 1, 130), 30);
    EXPECT_EQ(CornersOf(controls), (Corners{{0, 0, 50, 20}, {0, 30, 130, 50}}));
}

}  // namespace
}  // namespace orvel::test
