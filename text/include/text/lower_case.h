#pragma once
#include <string>

namespace orvel {

// The small form of c at the end of out: one character, or for U+0130 (capital I with a dot
// above) an i and a combining dot above. A character without a small form is appended as it is.
void AppendSmall(std::u16string& out, char32_t c);

}  // namespace orvel
