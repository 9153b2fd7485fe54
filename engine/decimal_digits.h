#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace orvel {

inline constexpr int kSignificantDigits = 17;

// A finite value's magnitude rounded to 17 significant digits (to nearest, ties to even):
// digits holds them as a 17-digit integer whose first digit stands at the place 10^exponent.
// Zero gives 0 and exponent 0.
struct SignificantDigits {
    std::uint64_t digits;
    int exponent;

    // The digits as characters, leading digit first.
    std::array<char, 17> Text() const;
};

SignificantDigits SeventeenDigits(double value);

// Adds one to the last digit of digits[start..], carrying through 9s; true when the carry runs
// out of the first digit, which then needs a 1 in front.
bool AddOneAtLastDigit(std::string& digits, std::size_t start);

// "nan", "-inf" or "inf", the texts every number form writes for values without digits.
const char* NotFiniteText(double value);

}  // namespace orvel
