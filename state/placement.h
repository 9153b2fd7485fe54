#pragma once
#include <cstdint>
#include <vector>

#include "state/window_state.h"

namespace orvel {

// True when left <= x < right and top <= y < bottom.
bool IsPointOnDesktop(const Rect& desktop, std::int32_t x, std::int32_t y);

// The top-left corner that centres window's size on desktop (divisions truncate toward zero).
Point CenteredPosition(const Rect& desktop, const Rect& window);

// One screen in screen coordinates: all of it, and the part a window may take (less the
// desktop's panels and task bars).
struct ScreenArea {
    Rect bounds;
    Rect workArea;
};

// Where a window of window's size whose top-left corner was stored at corner shows whole: moved
// the least distance that brings it into the work area of the first screen whose bounds hold the
// corner, so that a window left on any screen stays there. A window larger than that area keeps
// its top-left corner there, its title bar and first controls in view. A corner on no screen
// gives the window centred on primary (the primary screen's work area).
Point ShownWholePosition(const std::vector<ScreenArea>& screens, const Rect& primary, Point corner,
                         const Rect& window);

}  // namespace orvel
