#pragma once
#include <cstdint>

namespace orvel {

enum NumberFormat : std::int32_t { Decimal = 0, Octal = 1, Hex = 2, Exponent = 3 };

// The calculation options, handed to every request: each window's logic and orvel-eval keep
// their own. A state file may bring any stored integer, so readers must cope with values outside
// the ranges the menu produces.
struct CalcSettings {
    bool degrees = false;                    // angle unit of the trigonometric functions
    std::int32_t numberFormat = Decimal;     // 0..3; anything else shows a plain decimal integer
    std::int32_t roundingDigits = -1;        // -1 (or any negative) = Auto, else decimals shown
};

}  // namespace orvel
