#include <gtest/gtest.h>

#include "state/placement.h"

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

void PrintTo(const DesktopPointCase& c, std::ostream* out) {
    *out << "(" << c.x << ", " << c.y << ") " << c.desktop;
}

class IsPointOnDesktopTest : public testing::TestWithParam<DesktopPointCase> {};

TEST_P(IsPointOnDesktopTest, RightAndBottomAreOutside) {
    const auto& c = GetParam();
    EXPECT_EQ(IsPointOnDesktop(c.desktop, c.x, c.y), c.onDesktop);
}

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

INSTANTIATE_TEST_SUITE_P(
    Rectangles, CenteredPositionTest,
    testing::Values(CentredCase{{0, 0, 1920, 1080}, {10, 10, 410, 110}, {760, 490}},
                    CentredCase{{0, 0, 1920, 1080}, {0, 0, 401, 101}, {760, 490}},     // odd sizes
                    CentredCase{{-101, -101, 0, 0}, {0, 0, 3, 3}, {-51, -51}},         // -50 - 1, not -51 - 1
                    CentredCase{{0, 0, 1920, 1080}, {0, 0, -400, -100}, {1160, 590}},  // a reversed rectangle
                    CentredCase{{INT32_MAX - 1, 0, INT32_MAX, 2}, {0, 0, 0, 0}, {INT32_MAX - 1, 1}}));

}  // namespace
}  // namespace orvel
