/*
 * Builds the units from byte pairs, independent of the host's byte order, for Utf8FromUtf16.
 */
#include "text/utf16_text.h"

#include <cstdint>

#include "text/unicode_text.h"

namespace orvel {

std::string Utf16LeToUtf8(std::string_view units) {
    std::u16string text(units.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The uint8_t casts keep bytes above 0x7F from sign-extending.
        text[i] = static_cast<char16_t>(static_cast<std::uint8_t>(units[2 * i]) |
                                        static_cast<std::uint8_t>(units[2 * i + 1]) << 8);
    }
    return Utf8FromUtf16(text);
}

}  // namespace orvel
