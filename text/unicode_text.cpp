/*
 * Converts between UTF-8 and UTF-16 one character at a time, putting U+FFFD where the input is
 * malformed. Towards UTF-8, CharacterAt joins surrogate pairs and AppendUtf8 writes the bytes.
 * Towards UTF-16, Utf8SequenceLength validates a sequence before its bits are decoded and handed
 * to AppendUtf16.
 */
#include "text/unicode_text.h"

namespace orvel {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Expects c to be no surrogate and at most 0x10FFFF; Utf8FromUtf16 replaces lone surrogates before
// calling.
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

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        // U+1F600 leaves 0xF600 after the subtraction: its top bits give 0xD83D, its low ten bits
        // 0xDE00.
        out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
}

// Needs i < units.size(). After a pair i rests on the second unit, so the caller's own ++i steps
// past it.
char32_t CharacterAt(std::u16string_view units, std::size_t& i) {
    const char32_t c = units[i];
    if (!IsHighSurrogate(c) || i + 1 >= units.size() || !IsLowSurrogate(units[i + 1])) return c;
    ++i;
    return 0x10000 + ((c - 0xD800) << 10) + (units[i] - 0xDC00u);
}

std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned minimum = 0;
    unsigned codePoint = 0;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so they are refused here. ASCII
    // itself also gets 0, which is why Utf16FromUtf8 handles it first.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0u) != 0x80u) return 0;
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // The minimum rejects overlong forms: E0 80 80 decodes to 0, below 0x800.
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate) return 0;
    return length;
}

std::string Utf8FromUtf16(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = CharacterAt(units, i);
        if (IsHighSurrogate(c) || IsLowSurrogate(c)) c = kReplacement;
        AppendUtf8(out, c);
    }
    return out;
}

std::u16string Utf16FromUtf8(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out += static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(utf8, i);
        if (length == 0) {
            out += static_cast<char16_t>(kReplacement);
            // Skips a single byte, so a valid character right after a broken sequence is kept: E2
            // 82 41 gives U+FFFD twice, then A.
            ++i;
            continue;
        }
        // Drops the length marker from the lead byte: the mask is 0x1F, 0x0F or 0x07 for lengths
        // 2, 3 and 4.
        char32_t c = lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        AppendUtf16(out, c);
        i += length;
    }
    return out;
}

}  // namespace orvel
