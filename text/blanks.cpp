/*
 * Tests characters against fixed code point lists; Trimmed uses its own shorter ASCII list, so a
 * no-break space at an end stays.
 */
#include "text/blanks.h"

namespace orvel {

bool IsLineBreak(char32_t c) {
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool IsSpace(char32_t c) {
    return c == u' ' || c == u'\t' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F ||
           c == 0x205F || c == 0x2060 || c == 0x3000 || c == 0xFEFF;
}

std::u16string_view Trimmed(std::u16string_view text) {
    constexpr std::u16string_view kBlanks = u" \t\n\r\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // For empty or all-blank text, substr would throw on npos.
    if (first == std::u16string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace orvel
