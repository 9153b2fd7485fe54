#include "format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "decimal_digits.h"
#include "number_text.h"
#include "settings.h"

namespace orvel {

namespace {

constexpr int kAutoDigits = 12;
// Stored settings may ask for any count; more decimals than this would only be trailing zeros.
constexpr int kMaxDigits = 400;

// "%e": one digit, the point, six decimals, then at least three exponent digits; rounded half
// away from zero on the 17-significant-digit form, like every number text here.
std::string ExponentForm(double value) {
    if (!std::isfinite(value)) return NotFiniteText(value);
    const SignificantDigits sig = SeventeenDigits(value);
    const auto digits = sig.Text();
    std::string mantissa(digits.begin(), digits.begin() + 7);
    int exponent = sig.exponent;
    if (digits[7] >= '5' && AddOneAtLastDigit(mantissa, 0)) {
        mantissa.insert(mantissa.begin(), '1');  // 9.9999995 becomes 1.000000 at the next power
        mantissa.pop_back();
        ++exponent;
    }
    if (value == 0) exponent = 0;
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
    std::string text = std::signbit(value) ? "-" : "";
    text += mantissa[0];
    text += '.';
    text.append(mantissa, 1, std::string::npos);
    text += exponentText;
    return text;
}

}  // namespace

std::string FormatResult(double value, std::int32_t roundingDigits) {
    const int decimals = roundingDigits >= 0 ? std::min<std::int32_t>(roundingDigits, kMaxDigits) : kAutoDigits;
    std::string text = FormatFixed(value, decimals);
    if (!text.empty() && text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

std::string_view NumberFormatPattern(std::int32_t numberFormat) {
    switch (numberFormat) {
        case Decimal: return "";
        case Octal: return "%#o";
        case Hex: return "%#x";
        case Exponent: return "%e";
        default: return "%d";
    }
}

std::string ApplyNumberFormat(double value, std::int32_t numberFormat, std::string text) {
    const std::string_view pattern = NumberFormatPattern(numberFormat);
    if (pattern.empty()) return text;
    if (pattern == "%e") return ExponentForm(value);
    const std::int32_t n = TruncateToInt32(value);
    char buffer[32];
    if (pattern == "%d") {
        std::snprintf(buffer, sizeof buffer, "%d", n);
    } else {
        // The 32-bit pattern taken as unsigned, as "%#o" and "%#x" print it.
        std::snprintf(buffer, sizeof buffer, std::string(pattern).c_str(), static_cast<unsigned>(n));
    }
    return buffer;
}

}  // namespace orvel
