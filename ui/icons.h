#pragma once
#include <QIcon>

#include <limits>

namespace orvel {

// Icons of the resources by number: 128 the application, 145 the upright green pin (on top),
// 147 the grey pin lying down (not on top). Every size drawn for the number is offered, up to the
// one that covers largestSide; each is read from the resources when it is first drawn.
QIcon LoadIcon(int resourceId, int largestSide = std::numeric_limits<int>::max());

// The application's icon in the sizes a desktop draws a window's icon at, on this screen.
QIcon WindowIcon();

inline constexpr int kApplicationIcon = 128;
inline constexpr int kOnTopIcon = 145;
inline constexpr int kNotOnTopIcon = 147;

}  // namespace orvel
