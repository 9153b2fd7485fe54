#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

// Decimal text of value with at most roundingDigits decimals (negative = Auto, 12).
std::string FormatResult(double value, std::int32_t roundingDigits);

// The text to show for the chosen number format; Decimal keeps text.
std::string ApplyNumberFormat(double value, std::int32_t numberFormat, std::string text);

// The printf pattern of a number format ("" for Decimal).
std::string_view NumberFormatPattern(std::int32_t numberFormat);

}  // namespace orvel
