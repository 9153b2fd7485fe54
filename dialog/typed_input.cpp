#include "dialog/typed_input.h"

#include <algorithm>

#include "dialog/lower_case_table.h"
#include "engine/unicode_text.h"

namespace orvel {

namespace {

bool IsLineBreak(char32_t c) {
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Characters a page or a word processor puts where a blank is meant: the space separators, the
// invisible zero-width ones and the byte order mark.
bool IsSpace(char32_t c) {
    return c == u' ' || c == u'\t' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F ||
           c == 0x205F || c == 0x2060 || c == 0x3000 || c == 0xFEFF;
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

void AppendSmall(std::u16string& out, char32_t c) {
    // The one capital whose small form is two characters: i and a combining dot above.
    if (c == 0x130) {
        out += u"i\u0307";
        return;
    }
    const auto run = std::upper_bound(kLowerCaseRuns.begin(), kLowerCaseRuns.end(), c,
                                      [](char32_t value, const CaseRun& r) { return value < r.first; });
    if (run != kLowerCaseRuns.begin()) {
        const CaseRun& r = *(run - 1);
        if (c <= r.last && (c - r.first) % static_cast<char32_t>(r.stride) == 0) {
            c = static_cast<char32_t>(static_cast<std::int32_t>(c) + r.delta);
        }
    }
    AppendUtf16(out, c);
}

bool IsBlankOrBreak(char16_t unit) { return IsSpace(unit) || IsLineBreak(unit); }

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
            AppendSmall(out, EngineSign(c));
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
