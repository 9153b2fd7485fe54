/*
 * Converts UTF-16LE bytes to UTF-8 one code point at a time: a surrogate pair is joined first, a
 * lone surrogate becomes U+FFFD, and AppendUtf8 then writes one to four bytes. An odd last byte is
 * dropped.
 */
#include "state/utf16_text.h"

#include <cstdint>

namespace orvel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string Utf16LeToUtf8(std::string_view units) {
    const std::size_t count = units.size() / 2;
    const auto unitAt = [&](std::size_t i) -> char32_t {
        // Without the casts a byte from 0x80 up would be sign-extended where char is signed and
        // spoil the other half.
        return static_cast<std::uint8_t>(units[2 * i]) | static_cast<std::uint8_t>(units[2 * i + 1]) << 8;
    };
    std::string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        char32_t c = unitAt(i);
        // The bound is tested before unitAt looks ahead, so a high surrogate at the end reads
        // nothing past the text.
        if (IsHighSurrogate(c) && i + 1 < count && IsLowSurrogate(unitAt(i + 1))) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            c = kReplacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace orvel
