#pragma once
#include <cstdint>

namespace orvel {

// x to the whole power m (m already truncated toward zero).
double IntegerPower(double x, double m);

// The real root of degree n of x.
double NthRoot(std::int64_t n, double x);

}  // namespace orvel
