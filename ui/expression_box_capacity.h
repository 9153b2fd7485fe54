#pragma once
#include <cstddef>

namespace orvel {

// The most UTF-16 units the Qt expression box holds (bench/paste.sh). A line edit shapes and draws
// its whole line on every change: a paste and Enter stay within half a second up to about 700,000
// characters. But it draws no selection that lies more than 2^23 pixels into its line, which at 72
// points is after about 118,000 characters; the bound keeps every hint's selection visible.
inline constexpr std::size_t kExpressionBoxCapacity = 100'000;

}  // namespace orvel
