#include "orvel/format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "decimal_digits.h"
#include "number_text.h"
#include "orvel/settings.h"

namespace orvel {

namespace {

constexpr int kAutoDigits = 12;
// Stored settings may ask for any count; more decimals than this would only be trailing zeros.
constexpr int kMaxDigits = 400;

// Shown by "%e", and by engineering notation under Auto rounding.
constexpr int kExponentDecimals = 6;

int FloorMod(int value, int step) { return ((value % step) + step) % step; }

// A mantissa with `decimals` digits after the point and an exponent that is a multiple of step:
// step 1 is "%e" (one digit before the point), step 3 engineering notation (one to three). The
// exponent has its sign and at least three digits. Rounded half away from zero on the
// 17-significant-digit form, like every number text here.
std::string ScientificForm(double value, int decimals, int step) {
    if (!std::isfinite(value)) return NotFiniteText(value);
    const SignificantDigits sig = SeventeenDigits(value);
    const auto digits = sig.Text();
    int exponent = value == 0 ? 0 : sig.exponent;
    int whole = FloorMod(exponent, step) + 1;
    const std::size_t kept = static_cast<std::size_t>(whole + decimals);
    std::string mantissa(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(std::min(kept, digits.size())));
    if (kept < digits.size()) {
        if (digits[kept] >= '5' && AddOneAtLastDigit(mantissa, 0)) {
            // 9.9999995 becomes 1.000000 at the next power, 999.9999995 1.000000 three powers up.
            ++exponent;
            whole = FloorMod(exponent, step) + 1;
            mantissa = '1' + std::string(static_cast<std::size_t>(whole + decimals - 1), '0');
        }
    } else {
        mantissa.resize(kept, '0');  // beyond the seventeenth digit there are only zeros
    }
    // The first digit stands at 10^exponent, the point after `whole` digits.
    const int shownExponent = exponent - (whole - 1);
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "e%c%03d", shownExponent < 0 ? '-' : '+', std::abs(shownExponent));
    std::string text = std::signbit(value) ? "-" : "";
    text.append(mantissa, 0, static_cast<std::size_t>(whole));
    if (decimals > 0) {
        text += '.';
        text.append(mantissa, static_cast<std::size_t>(whole), std::string::npos);
    }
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

std::string EngineeringForm(double value, std::int32_t roundingDigits) {
    const int decimals = roundingDigits >= 0 ? std::min<std::int32_t>(roundingDigits, kMaxDigits) : kExponentDecimals;
    return ScientificForm(value, decimals, 3);
}

std::string ShownNumber(double value, const CalcSettings& settings) {
    return ApplyNumberFormat(value, settings.numberFormat, FormatResult(value, settings.roundingDigits));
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
    if (pattern == "%e") return ScientificForm(value, kExponentDecimals, 1);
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
