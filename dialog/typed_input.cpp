#include "dialog/typed_input.h"

#include <algorithm>

#include "text/blanks.h"
#include "text/lower_case.h"
#include "text/unicode_text.h"

namespace orvel {

namespace {

// The ASCII form of a character an East Asian or Arabic keyboard types in its place: the
// full-width forms, and the digits and separators of Arabic script; the character itself otherwise.
char32_t AsciiForm(char32_t c) {
    if (c >= 0xFF01 && c <= 0xFF5E) return c - 0xFF01 + u'!';
    if (c >= 0x0660 && c <= 0x0669) return c - 0x0660 + u'0';
    if (c >= 0x06F0 && c <= 0x06F9) return c - 0x06F0 + u'0';
    if (c == 0x066B) return u'.';  // Arabic decimal separator
    if (c == 0x066C) return u' ';  // Arabic thousands separator
    return c;
}

// The engine's sign for a typographic one, or the character itself.
char32_t EngineSign(char32_t c) {
    switch (c) {
    case 0x2212: return u'-';
    case 0xD7:
    case 0x22C5: return u'*';
    case 0xF7:
    case 0x2215: return u'/';
    default: return c;
    }
}

// What becomes a blank counts as one at either end too (the Arabic thousands separator).
bool IsBlankOrBreak(char16_t unit) { return IsSpace(AsciiForm(unit)) || IsLineBreak(unit); }

}  // namespace

std::u16string TypedCharacters(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = CharacterAt(text, i);
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        if (IsSpace(c) || IsLineBreak(c)) {
            out += u' ';
        } else {
            // A lone surrogate stays as it is: the engine names it as an unknown symbol.
            AppendSmall(out, EngineSign(AsciiForm(c)));
        }
    }
    return out;
}

std::u16string AsTyped(std::u16string_view text) {
    const auto first = std::find_if_not(text.begin(), text.end(), IsBlankOrBreak);
    const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), IsBlankOrBreak).base();
    return TypedCharacters(
        text.substr(static_cast<std::size_t>(first - text.begin()), static_cast<std::size_t>(last - first)));
}

}  // namespace orvel
