// The window's rows grown to a box font's line.
#include <vector>

#include <gtest/gtest.h>

#include "dialog/control_rows.h"
#include "form_places.h"

namespace orvel::test {
namespace {

// The form's rows are 26 high, so 26 is the largest line that changes nothing.
TEST(ControlRowsTest, RowsTallEnoughStayAsTheyAre) {
    for (int height : {0, 20, 26}) {
        std::vector<Rect> controls = kForm;
        EXPECT_EQ(GrowRows(controls, height), 0);
        EXPECT_EQ(CornersOf(controls), CornersOf(kForm));
    }
}

// Both rows grow from 26 to 40, and the return value is the sum, 2 * 14 = 28. The second row
// starts 14 lower, at 50.
TEST(ControlRowsTest, EveryRowGrowsToTheLineAndPushesTheRowsBelowDown) {
    std::vector<Rect> controls = kForm;
    EXPECT_EQ(GrowRows(controls, 40), 28);
    const std::vector<Rect> grown = {
        {48, 5, 366, 45}, {48, 50, 304, 90}, {312, 50, 366, 90}, {4, 5, 40, 45}, {4, 50, 40, 90}};
    EXPECT_EQ(CornersOf(controls), CornersOf(grown));
}

// The first row already has a control 30 high, so its shorter one grows to 25 without pushing
// anything. Only the second row adds height, 25 - 10 = 15.
TEST(ControlRowsTest, ARowIsAsTallAsItsTallestControl) {
    std::vector<Rect> controls = {{0, 0, 10, 20}, {20, 0, 30, 30}, {0, 40, 10, 50}};
    EXPECT_EQ(GrowRows(controls, 25), 15);
    const std::vector<Rect> grown = {{0, 0, 10, 25}, {20, 0, 30, 30}, {0, 40, 10, 65}};
    EXPECT_EQ(CornersOf(controls), CornersOf(grown));
}

}  // namespace
}  // namespace orvel::test
