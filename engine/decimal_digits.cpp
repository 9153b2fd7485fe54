#include "decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace orvel {

SignificantDigits SeventeenDigits(double value) {
    // Scientific form with 16 decimals is exactly the 17 significant digits, rounded to nearest.
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, kSignificantDigits - 1);
    SignificantDigits sig{};
    sig.digits[0] = buffer[0];
    for (int i = 1; i < kSignificantDigits; ++i) sig.digits[i] = buffer[i + 1];  // skip the point
    const char* e = buffer + kSignificantDigits + 1;                             // at 'e'
    sig.exponent = static_cast<int>(std::strtol(e + 1, nullptr, 10));
    (void)result;
    return sig;
}

}  // namespace orvel
