#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace orvel {

// Length of the valid UTF-8 sequence starting at text[i], or 0 when none starts there.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);

// UTF-16 units as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view units);

// The character c as one UTF-16 unit or a surrogate pair, at the end of out.
void AppendUtf16(std::u16string& out, char32_t c);

// UTF-8 as UTF-16 units; a byte that starts no valid sequence becomes U+FFFD.
std::u16string Utf16FromUtf8(std::string_view utf8);

inline bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The character at units[i]: a surrogate pair's as a whole, i then moved to its second unit; an
// unpaired surrogate as it is.
char32_t CharacterAt(std::u16string_view units, std::size_t& i);

}  // namespace orvel
