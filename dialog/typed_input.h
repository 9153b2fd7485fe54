#pragma once
#include <string>
#include <string_view>

namespace orvel {

// Text as the expression box takes it when typed or pasted: every capital letter small. Both
// front ends' boxes and a later start's expression go through it.
std::u16string AsTyped(std::u16string_view text);

}  // namespace orvel
