#include "number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "decimal_digits.h"

namespace orvel {

std::string FormatFixed(double value, int decimals) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (decimals < 0) decimals = 0;

    const SignificantDigits sig = SeventeenDigits(value);
    // Digits of the 17-digit form in fixed notation: integer digits, then the decimals we keep
    // plus the first one cut off, which decides the rounding.
    const int intDigits = sig.exponent >= 0 ? sig.exponent + 1 : 1;
    const int total = intDigits + decimals + 1;
    std::string digits(static_cast<std::size_t>(total), '0');
    const int firstPos = sig.exponent >= 0 ? 0 : intDigits - 1 - sig.exponent;  // place of digit 0
    for (int i = 0; i < kSignificantDigits; ++i) {
        const int pos = firstPos + i;
        if (pos < total) digits[static_cast<std::size_t>(pos)] = sig.digits[i];
    }
    const bool roundUp = digits.back() >= '5';
    digits.pop_back();
    bool carry = roundUp;
    for (auto it = digits.rbegin(); carry && it != digits.rend(); ++it) {
        if (*it == '9') {
            *it = '0';
        } else {
            ++*it;
            carry = false;
        }
    }

    std::string text;
    text.reserve(digits.size() + 3);
    if (std::signbit(value)) text += '-';
    if (carry) text += '1';
    text.append(digits, 0, static_cast<std::size_t>(intDigits));
    if (decimals > 0) {
        text += '.';
        text.append(digits, static_cast<std::size_t>(intDigits), std::string::npos);
    }
    return text;
}

double ReadNumber(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("inf")) return negative ? -std::numeric_limits<double>::infinity()
                                                 : std::numeric_limits<double>::infinity();
    if (rest.starts_with("nan")) return std::numeric_limits<double>::quiet_NaN();

    const std::size_t start = i;
    std::size_t digitCount = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digitCount;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digitCount;
    }
    if (digitCount == 0) return negative ? -0.0 : 0.0;

    double value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + i;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Beyond the range of a double: like atof, too large is infinite and too small is zero.
        bool large = false;
        for (const char* p = first; p != last && *p != '.'; ++p) large = large || *p != '0';
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    (void)end;
    return negative ? -value : value;
}

}  // namespace orvel
