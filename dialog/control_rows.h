#pragma once
#include <vector>

#include "state/window_state.h"

namespace orvel {

// The window's controls stand in rows, the controls of a row at the same top. Makes every row at
// least height tall, its controls with it, and moves each row down by what the rows above it
// grew; a row that is tall enough keeps its height. Returns how much taller the rows became in all,
// which the window grows by.
int GrowRows(std::vector<Rect>& controls, int height);

}  // namespace orvel
