#pragma once
#include <string_view>

#include "state/window_state.h"

namespace orvel {

// The face name up to its NUL; all 32 bytes when the NUL is missing.
std::string_view FaceName(const FontDescription& font);

// Stores face as the NUL-terminated face name: at most 31 bytes, cut before a UTF-8 character
// that would not fit whole; the bytes after it are zero.
void SetFaceName(FontDescription& font, std::string_view face);

}  // namespace orvel
