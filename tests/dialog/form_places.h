#pragma once
#include <array>
#include <vector>

#include "state/window_state.h"

namespace orvel::test {

// Controls' places as left, top, right, bottom, which gtest prints.
using Corners = std::vector<std::array<int, 4>>;

inline Corners CornersOf(const std::vector<Rect>& controls) {
    Corners corners;
    for (const Rect& c : controls) corners.push_back({c.left, c.top, c.right, c.bottom});
    return corners;
}

// The calculator's form at 8-point dialog units: the expression box, the result box, Result, "<"
// and Menu.
inline const std::vector<Rect> kForm = {
    {48, 5, 366, 31}, {48, 36, 304, 62}, {312, 36, 366, 62}, {4, 5, 40, 31}, {4, 36, 40, 62}};

}  // namespace orvel::test
