/*
 * Judges a text by its form alone and never computes the value it should show. The number format
 * selects one checker, and the rounding digits matter only to the decimal one. The checkers share
 * small helpers for digit runs, the minus sign and the non-finite words, which only the decimal
 * and exponent forms accept.
 */
#include "fuzz/display_text_check.h"

#include <algorithm>
#include <charconv>

#include "orvel/settings.h"

namespace orvel::fuzz {
namespace {

constexpr std::int32_t kAutoDecimals = 12;
constexpr std::int32_t kMostDecimals = 400;

// An empty run is refused, so "1." fails for want of decimals and callers may look at the last
// digit afterwards.
bool IsDigits(std::string_view text, std::string_view alphabet) {
    return !text.empty() && text.find_first_not_of(alphabet) == std::string_view::npos;
}

bool IsNotFinite(std::string_view text) { return text == "inf" || text == "-inf" || text == "nan"; }

std::string_view WithoutMinus(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return text;
}

// [-]digits[.digits], the integer part without leading zeros, the decimals without trailing ones.
bool IsDecimal(std::string_view text, std::int32_t roundingDigits) {
    if (IsNotFinite(text)) return true;
    text = WithoutMinus(text);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    if (!IsDigits(whole, "0123456789") || (whole.size() > 1 && whole.front() == '0')) return false;
    if (point == std::string_view::npos) return true;
    const std::string_view decimals = text.substr(point + 1);
    // Negative rounding digits select the limit of 12 decimals; 0 allows none, so even "1.5"
    // fails.
    const std::int32_t allowed = roundingDigits < 0 ? kAutoDecimals : std::min(roundingDigits, kMostDecimals);
    return IsDigits(decimals, "0123456789") && decimals.back() != '0' &&
           decimals.size() <= static_cast<std::size_t>(allowed);
}

// d.dddddde[+-]ddd..., a leading 0 only for zero itself.
bool IsExponentForm(std::string_view text) {
    if (IsNotFinite(text)) return true;
    text = WithoutMinus(text);
    // 13 is the shortest form: 8 characters of mantissa, "e", a sign and 3 exponent digits.
    // Testing the size first keeps the fixed indexes inside the text.
    if (text.size() < 13 || text[1] != '.' || text[8] != 'e' || (text[9] != '+' && text[9] != '-')) return false;
    const std::string_view mantissa = text.substr(0, 8);
    const std::string_view exponent = text.substr(10);
    if (!IsDigits(text.substr(0, 1), "0123456789") || !IsDigits(text.substr(2, 6), "0123456789") ||
        !IsDigits(exponent, "0123456789")) {
        return false;
    }
    // Three digits are the padded minimum, so "e+005" passes, but a longer exponent such as
    // "e+0100" may not be padded.
    if (exponent.size() > 3 && exponent.front() == '0') return false;
    return text.front() != '0' || (mantissa == "0.000000" && text.substr(8) == "e+000");
}

// "0", or 0 followed by the octal digits of a nonzero 32-bit pattern.
bool IsOctalForm(std::string_view text) {
    if (text == "0") return true;
    if (text.size() < 2 || text.front() != '0' || text[1] == '0') return false;
    const std::string_view digits = text.substr(1);
    // Eleven octal digits hold 33 bits, so the first may be at most 3: 037777777777 is 0xFFFFFFFF,
    // the largest pattern.
    return IsDigits(digits, "01234567") && (digits.size() < 11 || (digits.size() == 11 && digits.front() <= '3'));
}

// "0", or 0x followed by the lowercase hexadecimal digits of a nonzero 32-bit pattern.
bool IsHexForm(std::string_view text) {
    if (text == "0") return true;
    if (text.size() < 3 || text.substr(0, 2) != "0x" || text[2] == '0') return false;
    const std::string_view digits = text.substr(2);
    return IsDigits(digits, "0123456789abcdef") && digits.size() <= 8;
}

// A signed 32-bit integer in plain decimal.
bool IsIntegerForm(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    const std::string_view digits = WithoutMinus(text);
    // The parse must consume the whole text and stay in range. It would accept "007" and "-0" as
    // numbers, so both are refused by their spelling.
    return error == std::errc{} && last == end && !digits.empty() && (digits.size() == 1 || digits.front() != '0') &&
           text != "-0";
}

}  // namespace

bool IsDisplayText(std::string_view text, std::int32_t roundingDigits, std::int32_t numberFormat) {
    switch (numberFormat) {
        case Decimal: return IsDecimal(text, roundingDigits);
        case Octal: return IsOctalForm(text);
        case Hex: return IsHexForm(text);
        case Exponent: return IsExponentForm(text);
        default: return IsIntegerForm(text);
    }
}

}  // namespace orvel::fuzz
