#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "orvel/settings.h"

namespace orvel {

// Decimal text of value with at most roundingDigits decimals (negative = Auto, 12).
std::string FormatResult(double value, std::int32_t roundingDigits);

// The text to show for the chosen number format; Decimal keeps text.
std::string ApplyNumberFormat(double value, std::int32_t numberFormat, std::string text);

// FormatResult, then ApplyNumberFormat: the text a top-level evaluation shows.
std::string ShownNumber(double value, const CalcSettings& settings);

// Engineering notation in the shape of the Exponent format's text: one to three digits before the
// point, an exponent that is a multiple of 3 (12345 gives 12.345000e+003). roundingDigits gives
// the decimals after the point; Auto (negative) gives the Exponent format's six.
std::string EngineeringForm(double value, std::int32_t roundingDigits);

// The printf pattern of a number format ("" for Decimal).
std::string_view NumberFormatPattern(std::int32_t numberFormat);

}  // namespace orvel
