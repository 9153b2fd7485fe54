#pragma once
#include <string>
#include <string_view>

namespace orvel {

// Converts little-endian UTF-16 code units (two bytes each; an odd last byte is ignored) to UTF-8.
// An unpaired surrogate becomes U+FFFD.
std::string Utf16LeToUtf8(std::string_view units);

}  // namespace orvel
