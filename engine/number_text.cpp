#include "number_text.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>

#include "decimal_digits.h"

namespace orvel {

namespace {

constexpr double kExactPowersOf10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return NotFiniteText(value);
    if (decimals < 0) decimals = 0;

    const SignificantDigits sig = SeventeenDigits(value);
    const auto sigText = sig.Text();
    // The 17-digit form in fixed notation: integer digits, the decimals kept, and the first
    // digit cut off, which decides the rounding. Places beyond the 17 digits are zeros.
    const int intDigits = sig.exponent >= 0 ? sig.exponent + 1 : 1;
    const int total = intDigits + decimals + 1;
    const int firstPos = sig.exponent >= 0 ? 0 : intDigits - 1 - sig.exponent;  // place of digit 0
    std::string text;
    text.reserve(static_cast<std::size_t>(total) + 3);
    if (std::signbit(value)) text += '-';
    const std::size_t start = text.size();
    text.append(static_cast<std::size_t>(total), '0');
    for (int i = 0; i < kSignificantDigits && firstPos + i < total; ++i) {
        text[start + static_cast<std::size_t>(firstPos + i)] = sigText[static_cast<std::size_t>(i)];
    }
    const bool roundUp = text.back() >= '5';
    text.pop_back();
    if (roundUp && AddOneAtLastDigit(text, start)) text.insert(start, 1, '1');
    if (decimals > 0) text.insert(text.size() - static_cast<std::size_t>(decimals), 1, '.');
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
    if (digitCount == 0) return 0;  // no number at all, not even a signed zero

    const char* first = text.data() + start;
    const char* last = text.data() + i;
    // Up to 15 significant digits and 22 decimals, the digits and the power of ten are exact
    // doubles and one division rounds the quotient correctly, as a full conversion would.
    std::uint64_t digits = 0;
    int significant = 0;
    int decimals = 0;
    bool afterPoint = false;
    for (const char* p = first; p != last && significant <= 15 && decimals <= 22; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
        significant += digits != 0 ? 1 : 0;
        decimals += afterPoint ? 1 : 0;
    }
    if (significant <= 15 && decimals <= 22) {
        const double value = static_cast<double>(digits) / kExactPowersOf10[decimals];
        return negative ? -value : value;
    }
    double value = 0;
    if (std::from_chars(first, last, value, std::chars_format::fixed).ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: like atof, too large is infinite and too small is zero.
        bool large = false;
        for (const char* p = first; p != last && *p != '.'; ++p) large = large || *p != '0';
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

double ThroughNumberText(double value) {
    constexpr int kDecimals = 15;
    if (!std::isfinite(value)) return ReadNumber(FormatFixed(value, kDecimals));
    const SignificantDigits sig = SeventeenDigits(value);
    // With the leading digit at 10 or above, all 17 digits survive the 15 decimals, and 17
    // significant digits always read back as the same double.
    if (sig.exponent >= 1) return value;
    // Otherwise the text holds K / 10^15, where K is the digits cut after the 15th decimal,
    // rounded half up; a quotient of two exact doubles is rounded once, as reading the text is.
    const int cut = 1 - sig.exponent;
    std::uint64_t kept = 0;
    int firstCut = 0;
    if (cut <= kSignificantDigits) {
        std::uint64_t divisor = 1;
        for (int i = 1; i < cut; ++i) divisor *= 10;
        firstCut = static_cast<int>((sig.digits / divisor) % 10);
        kept = sig.digits / divisor / 10;
    }
    if (firstCut >= 5) ++kept;
    if (kept > (1ULL << 53)) return ReadNumber(FormatFixed(value, kDecimals));
    return std::copysign(static_cast<double>(kept) / 1e15, value);
}

std::int32_t TruncateToInt32(double value) {
    const double t = std::trunc(value);
    if (!(t >= -2147483648.0 && t <= 2147483647.0)) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(t);
}

}  // namespace orvel
