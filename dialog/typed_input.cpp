#include "dialog/typed_input.h"

#include "dialog/small_letters.h"
#include "engine/unicode_text.h"

namespace orvel {

std::u16string AsTyped(std::u16string_view text) {
    std::u16string typed;
    typed.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        const char32_t small = SmallLetter(c);
        if (small < 0x10000) {
            typed += static_cast<char16_t>(small);
        } else {
            typed += static_cast<char16_t>(0xD800 + ((small - 0x10000) >> 10));
            typed += static_cast<char16_t>(0xDC00 + ((small - 0x10000) & 0x3FF));
        }
    }
    return typed;
}

}  // namespace orvel
