#pragma once
#include <string_view>

namespace orvel {

// The line breaks of Unicode: LF, CR, vertical tab, form feed, NEL and the line and paragraph
// separators.
bool IsLineBreak(char32_t c);

// Characters a page or a word processor puts where a blank is meant: the space separators, the
// tab, the invisible zero-width ones and the byte order mark.
bool IsSpace(char32_t c);

// text without the blanks, tabs and line breaks at either end, as a front end's trimming drops them.
std::u16string_view Trimmed(std::u16string_view text);

}  // namespace orvel
