#pragma once
#include <QIcon>

namespace orvel {

// Icons of the resources by number: 128 the application, 145 the upright green pin (on top),
// 147 the grey pin lying down (not on top). Every size drawn for the number is added.
QIcon LoadIcon(int resourceId);

inline constexpr int kApplicationIcon = 128;
inline constexpr int kOnTopIcon = 145;
inline constexpr int kNotOnTopIcon = 147;

}  // namespace orvel
