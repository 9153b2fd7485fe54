#pragma once

namespace orvel {

inline constexpr int kSignificantDigits = 17;

// A finite value's magnitude rounded to 17 significant digits: digits[0] stands at the place
// 10^exponent. Zero gives seventeen zeros and exponent 0.
struct SignificantDigits {
    char digits[kSignificantDigits];
    int exponent;
};

SignificantDigits SeventeenDigits(double value);

}  // namespace orvel
