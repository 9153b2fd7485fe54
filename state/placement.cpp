#include "state/placement.h"

namespace orvel {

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

}  // namespace orvel
