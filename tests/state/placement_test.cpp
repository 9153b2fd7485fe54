/*
 * Checks, case by case, how a window's saved corner is judged and corrected against the rectangles
 * of a desktop or its screens. Each group pairs a table of cases with one parameterised test,
 * which passes a case's rectangles to the function under test and compares the result with the
 * expected value. The cases rely on half-open rectangles: left and top belong to a rectangle,
 * right and bottom do not. The screen constants are shared by the last group and never change.
 */
#include <gtest/gtest.h>

#include "state/placement.h"
#include "state_test_support.h"

namespace orvel {
namespace {

struct DesktopPointCase {
    Rect desktop;
    std::int32_t x, y;
    bool onDesktop;
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

// GoogleTest calls this to describe a failing case; without it the parameter would be printed as
// raw bytes.
void PrintTo(const DesktopPointCase& c, std::ostream* out) {
    *out << "(" << c.x << ", " << c.y << ") " << c.desktop;
}

class IsPointOnDesktopTest : public testing::TestWithParam<DesktopPointCase> {};

TEST_P(IsPointOnDesktopTest, RightAndBottomAreOutside) {
    const auto& c = GetParam();
    EXPECT_EQ(IsPointOnDesktop(c.desktop, c.x, c.y), c.onDesktop);
}

// On a 1920 x 1080 desktop, x = 1919 is the last column inside and 1920 the first outside. The
// empty desktop holds no point, not even its own corner, because 0 is not less than its right edge
// 0.
INSTANTIATE_TEST_SUITE_P(Points, IsPointOnDesktopTest,
                         testing::Values(DesktopPointCase{{0, 0, 1920, 1080}, 0, 0, true},
                                         DesktopPointCase{{0, 0, 1920, 1080}, 1919, 1079, true},
                                         DesktopPointCase{{0, 0, 1920, 1080}, 1920, 0, false},
                                         DesktopPointCase{{0, 0, 1920, 1080}, 0, 1080, false},
                                         DesktopPointCase{{0, 0, 1920, 1080}, -1, 0, false},
                                         DesktopPointCase{{0, 0, 1920, 1080}, 0, -1, false},
                                         DesktopPointCase{{-100, -50, 100, 50}, -100, -50, true},
                                         DesktopPointCase{{0, 0, 0, 0}, 0, 0, false}));

struct CentredCase {
    Rect desktop;
    Rect window;
    Point expected;
};

void PrintTo(const CentredCase& c, std::ostream* out) { *out << c.window << " on " << c.desktop; }

class CenteredPositionTest : public testing::TestWithParam<CentredCase> {};

TEST_P(CenteredPositionTest, DivisionsTruncateTowardZero) {
    const Point p = CenteredPosition(GetParam().desktop, GetParam().window);
    EXPECT_EQ(p.x, GetParam().expected.x);
    EXPECT_EQ(p.y, GetParam().expected.y);
}

// The first case gives 1920 / 2 - 400 / 2 = 760 and 1080 / 2 - 100 / 2 = 490, so the window's own
// position does not count. In the third the edges are added before halving: (-101 + 0) / 2 is -50,
// while left plus half the width would be -51. The last case needs that sum in more than 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, CenteredPositionTest,
    testing::Values(CentredCase{{0, 0, 1920, 1080}, {10, 10, 410, 110}, {760, 490}},
                    CentredCase{{0, 0, 1920, 1080}, {0, 0, 401, 101}, {760, 490}},     // odd sizes
                    CentredCase{{-101, -101, 0, 0}, {0, 0, 3, 3}, {-51, -51}},         // -50 - 1, not -51 - 1
                    CentredCase{{0, 0, 1920, 1080}, {0, 0, -400, -100}, {1160, 590}},  // a reversed rectangle
                    CentredCase{{INT32_MAX - 1, 0, INT32_MAX, 2}, {0, 0, 0, 0}, {INT32_MAX - 1, 1}}));

// A primary screen with a panel along its bottom, a smaller second screen to its right whose top
// edge is level with the primary's, and a third to the left of the primary.
const ScreenArea kPrimary{{0, 0, 1280, 1024}, {0, 0, 1280, 994}};
// Ends at y = 600, above the primary's bottom, so a point such as (1500, 800) lies on no screen.
const ScreenArea kRight{{1280, 0, 2080, 600}, {1280, 0, 2080, 600}};
const ScreenArea kLeft{{-1024, 0, 0, 768}, {-1024, 0, 0, 768}};
const std::vector<ScreenArea> kThreeScreens{kPrimary, kRight, kLeft};
constexpr Rect kWindow{7, 9, 507, 89};  // 500 x 80; only its size counts

// The corner is where the window was, and the window rectangle gives its size. The name also
// becomes part of the test's name.
struct ShownWholeCase {
    const char* name;
    std::vector<ScreenArea> screens;
    Point corner;
    Rect window;
    Point expected;
};

void PrintTo(const ShownWholeCase& c, std::ostream* out) { *out << c.name; }

class ShownWholePositionTest : public testing::TestWithParam<ShownWholeCase> {};

// The fallback is the primary's work area in each case, even where the list of screens does not
// contain it.
TEST_P(ShownWholePositionTest, MovesTheLeastDistanceOnTheScreenHoldingTheCorner) {
    const ShownWholeCase& c = GetParam();
    const Point p = ShownWholePosition(c.screens, kPrimary.workArea, c.corner, c.window);
    EXPECT_EQ(p.x, c.expected.x);
    EXPECT_EQ(p.y, c.expected.y);
}

// Centred on the primary's work area: (1280 / 2 - 500 / 2, 994 / 2 - 80 / 2).
constexpr Point kCentred{390, 457};

// The whole screen decides which one holds the corner, its work area then limits the position. On
// the primary the limits are 1280 - 500 = 780 and 994 - 80 = 914, so (100, 1000), on the panel,
// moves only up to (100, 914). When the window is larger than the work area, the left and top
// limits win: 400 - 500 = -100 gives way to 0. Of the overlapping screens the first gives 800 -
// 500 = 300, where the second would have left x at 700.
INSTANTIATE_TEST_SUITE_P(
    Screens, ShownWholePositionTest,
    testing::Values(
        ShownWholeCase{"whole already", kThreeScreens, {100, 200}, kWindow, {100, 200}},
        ShownWholeCase{"whole to the last pixel", kThreeScreens, {780, 914}, kWindow, {780, 914}},
        ShownWholeCase{"corner just inside the bottom right", kThreeScreens, {1279, 1023}, kWindow, {780, 914}},
        ShownWholeCase{"corner on the panel", kThreeScreens, {100, 1000}, kWindow, {100, 914}},
        ShownWholeCase{"corner left of a work area that starts after a side panel",
                       {{{0, 0, 1280, 1024}, {64, 0, 1280, 1024}}}, {10, 100}, kWindow, {64, 100}},
        ShownWholeCase{"closed on a large screen, started on 800 x 600",
                       {{{0, 0, 800, 600}, {0, 0, 800, 600}}}, {500, 430}, {0, 0, 520, 190}, {280, 410}},
        ShownWholeCase{"whole on the second screen: stays", kThreeScreens, {1500, 100}, kWindow, {1500, 100}},
        ShownWholeCase{"past the second screen's corner: stays on it", kThreeScreens, {2000, 550}, kWindow,
                       {1580, 520}},
        ShownWholeCase{"on the screen left of the primary", kThreeScreens, {-100, 700}, kWindow, {-500, 688}},
        ShownWholeCase{"below the second screen, on none: centred", kThreeScreens, {1500, 800}, kWindow, kCentred},
        ShownWholeCase{"right of every screen: centred", kThreeScreens, {2080, 0}, kWindow, kCentred},
        ShownWholeCase{"far off, as a minimised window leaves it", kThreeScreens, {-32000, -32000}, kWindow,
                       kCentred},
        ShownWholeCase{"no screens reported", {}, {100, 200}, kWindow, kCentred},
        ShownWholeCase{"larger than the screen: top-left corner on it",
                       {{{0, 0, 400, 300}, {0, 20, 400, 300}}}, {50, 50}, {0, 0, 500, 400}, {0, 20}},
        ShownWholeCase{"overlapping screens: the first that holds the corner",
                       {{{0, 0, 800, 600}, {0, 0, 800, 600}}, {{0, 0, 1280, 1024}, {0, 0, 1280, 1024}}},
                       {700, 100}, kWindow, {300, 100}},
        ShownWholeCase{"a screen at the end of the coordinates",
                       {{{INT32_MAX - 100, 0, INT32_MAX, 100}, {INT32_MAX - 100, 0, INT32_MAX, 100}}},
                       {INT32_MAX - 1, 99}, kWindow, {INT32_MAX - 100, 20}}),
    [](const auto& info) { return test::TestName(info.param.name); });

}  // namespace
}  // namespace orvel
