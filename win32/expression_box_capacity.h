#pragma once
#include <cstddef>

namespace orvel {

// The most UTF-16 units the Win32 expression box holds: a paste up to it and Enter on it answer
// within half a second under Wine (bench/paste.sh; 10,000 characters took a second). Wine's edit
// box works out every caret place, scroll and paint of a single line in a time that grows with the
// square of its length, and every paste, selection and focus change needs one or more of them.
inline constexpr std::size_t kExpressionBoxCapacity = 5'000;

}  // namespace orvel
