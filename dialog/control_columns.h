#pragma once
#include <cstddef>
#include <vector>

#include "state/window_state.h"

namespace orvel {

// Makes controls[box] at least width wide by moving its right edge to the right. The controls
// that start at or beyond that edge move right with it, and a control reaching across it (the box
// of the row above) grows as much, so that right edges that lined up still do; controls left of
// it stay. A box wide enough keeps its width. Returns how much wider the box became, which the
// window grows by.
int WidenBox(std::vector<Rect>& controls, std::size_t box, int width);

}  // namespace orvel
