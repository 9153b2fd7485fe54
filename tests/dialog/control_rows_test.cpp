// The window's rows grown to a box font's line.
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/control_rows.h"

namespace orvel::test {
namespace {

using Corners = std::vector<std::array<int, 4>>;

Corners CornersOf(const std::vector<Rect>& controls) {
    Corners corners;
    for (const Rect& c : controls) corners.push_back({c.left, c.top, c.right, c.bottom});
    return corners;
}

// The calculator's two rows, as the form places them at 8-point dialog units.
const std::vector<Rect> kForm = {
    {48, 5, 366, 31}, {48, 36, 304, 62}, {312, 36, 366, 62}, {4, 5, 40, 31}, {4, 36, 40, 62}};

TEST(ControlRowsTest, RowsTallEnoughStayAsTheyAre) {
    for (int height : {0, 20, 26}) {
        std::vector<Rect> controls = kForm;
        EXPECT_EQ(GrowRows(controls, height), 0);
        EXPECT_EQ(CornersOf(controls), CornersOf(kForm));
    }
}

TEST(ControlRowsTest, EveryRowGrowsToTheLineAndPushesTheRowsBelowDown) {
    std::vector<Rect> controls = kForm;
    EXPECT_EQ(GrowRows(controls, 40), 28);
    const std::vector<Rect> grown = {
        {48, 5, 366, 45}, {48, 50, 304, 90}, {312, 50, 366, 90}, {4, 5, 40, 45}, {4, 50, 40, 90}};
    EXPECT_EQ(CornersOf(controls), CornersOf(grown));
}

TEST(ControlRowsTest, ARowIsAsTallAsItsTallestControl) {
    std::vector<Rect> controls = {{0, 0, 10, 20}, {20, 0, 30, 30}, {0, 40, 10, 50}};
    EXPECT_EQ(GrowRows(controls, 25), 15);
    const std::vector<Rect> grown = {{0, 0, 10, 25}, {20, 0, 30, 30}, {0, 40, 10, 65}};
    EXPECT_EQ(CornersOf(controls), CornersOf(grown));
}

}  // namespace
}  // namespace orvel::test
