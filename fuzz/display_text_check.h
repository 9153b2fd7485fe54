#pragma once
#include <cstdint>
#include <string_view>

namespace orvel::fuzz {

// Whether text is a display text the settings can produce: a decimal number text with at most
// the decimals the rounding allows and no trailing zeros, or the octal, hex, exponent or plain
// integer form the number format asks for; "inf", "-inf" and "nan" where a double is shown.
bool IsDisplayText(std::string_view text, std::int32_t roundingDigits, std::int32_t numberFormat);

}  // namespace orvel::fuzz
