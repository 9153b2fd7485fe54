#pragma once

namespace orvel {

// The small letter of a capital (Unicode's simple lower-case mapping, one character for one,
// so a text keeps its length); any other character as it is.
char32_t SmallLetter(char32_t c);

}  // namespace orvel
