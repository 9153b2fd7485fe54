#include "state/placement.h"

#include <algorithm>

namespace orvel {
namespace {

// The start of a span of length size within [low, high), moved as little as possible from start;
// a span longer than the range starts at low.
std::int32_t MovedInto(std::int32_t start, std::int64_t size, std::int32_t low, std::int32_t high) {
    const std::int64_t latest = std::int64_t{high} - size;
    return static_cast<std::int32_t>(std::max<std::int64_t>(std::min<std::int64_t>(start, latest), low));
}

}  // namespace

bool IsPointOnDesktop(const Rect& desktop, std::int32_t x, std::int32_t y) {
    return desktop.left <= x && x < desktop.right && desktop.top <= y && y < desktop.bottom;
}

// Sums and differences in 64 bits: a stored rectangle may hold any integers, and none of them may
// overflow here. C++ integer division already truncates toward zero.
Point CenteredPosition(const Rect& desktop, const Rect& window) {
    const std::int64_t x = (std::int64_t{desktop.left} + desktop.right) / 2 -
                           (std::int64_t{window.right} - window.left) / 2;
    const std::int64_t y = (std::int64_t{desktop.top} + desktop.bottom) / 2 -
                           (std::int64_t{window.bottom} - window.top) / 2;
    return {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
}

Point ShownWholePosition(const std::vector<ScreenArea>& screens, const Rect& primary, Point corner,
                         const Rect& window) {
    const auto holder = std::find_if(screens.begin(), screens.end(), [&](const ScreenArea& screen) {
        return IsPointOnDesktop(screen.bounds, corner.x, corner.y);
    });
    if (holder == screens.end()) return CenteredPosition(primary, window);
    const Rect& area = holder->workArea;
    return {MovedInto(corner.x, std::int64_t{window.right} - window.left, area.left, area.right),
            MovedInto(corner.y, std::int64_t{window.bottom} - window.top, area.top, area.bottom)};
}

}  // namespace orvel
