#pragma once
#include <string_view>

namespace orvel {

// Whether language (a tag such as "ar", "he_IL" or "fa-IR") is written from right to left, so
// that its windows are laid out mirrored.
bool WrittenRightToLeft(std::string_view language);

}  // namespace orvel
