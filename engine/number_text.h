#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

// What EvaluateFunction and LookupConstant answer for a name they do not know.
inline constexpr std::string_view kBadMarker = "_bad_";

// Fixed-point text of value with exactly `decimals` digits after the point, rounded half away
// from zero on the value's 17-significant-digit form. Not-finite values give inf, -inf, nan.
std::string FormatFixed(double value, int decimals);

// The longest leading decimal number of text (sign, digits, point, digits), 0 when there is none;
// also reads inf, -inf and nan back.
double ReadNumber(std::string_view text);

// ReadNumber(FormatFixed(value, 15)): a computed value as the next stage reads it back, without
// going through the text when the digits allow.
double ThroughNumberText(double value);

// value truncated toward zero to 32 bits; anything outside that range, or not a number, gives
// the lowest value.
std::int32_t TruncateToInt32(double value);

}  // namespace orvel
