#pragma once
#include <cstdint>

#include "state/window_state.h"

namespace orvel {

// True when left <= x < right and top <= y < bottom.
bool IsPointOnDesktop(const Rect& desktop, std::int32_t x, std::int32_t y);

// The top-left corner that centres window's size on desktop (divisions truncate toward zero).
Point CenteredPosition(const Rect& desktop, const Rect& window);

}  // namespace orvel
