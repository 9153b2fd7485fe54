#include "decimal_digits.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace orvel {

namespace {

__extension__ typedef unsigned __int128 Wide;  // exact products of a 53-bit mantissa and 10^21

constexpr std::uint64_t kPowersOf10[] = {
    1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL, 100000000ULL,
    1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL, 10000000000000ULL,
    100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL, 100000000000000000ULL,
    1000000000000000000ULL, 10000000000000000000ULL};
constexpr std::uint64_t kLowest17 = kPowersOf10[16];
constexpr std::uint64_t kBeyond17 = kPowersOf10[17];

// Any double, through the library's exact conversion.
SignificantDigits ByConversion(double magnitude) {
    char buffer[40];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                    kSignificantDigits - 1).ptr;
    SignificantDigits sig{0, 0};
    sig.digits = static_cast<std::uint64_t>(buffer[0] - '0');
    for (int i = 2; i <= kSignificantDigits; ++i) sig.digits = sig.digits * 10 + static_cast<std::uint64_t>(buffer[i] - '0');
    const char* exponent = buffer + kSignificantDigits + 2;  // past "d.dddddddddddddddde"
    if (*exponent == '+') ++exponent;
    std::from_chars(exponent, end, sig.exponent);
    return sig;
}

// mantissa * 2^binaryExponent * 10^places, rounded to the nearest integer, ties to even. Exact:
// the callers keep the product below 2^127.
std::uint64_t ScaledRounded(std::uint64_t mantissa, int binaryExponent, int places) {
    Wide x = static_cast<Wide>(mantissa);
    for (int p = places; p > 0; p -= 19) x *= kPowersOf10[p > 19 ? 19 : p];
    if (binaryExponent >= 0) return static_cast<std::uint64_t>(x << binaryExponent);
    const int shift = -binaryExponent;
    if (shift >= 127) return 0;
    const Wide quotient = x >> shift;
    const Wide remainder = x - (quotient << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    const bool up = remainder > half || (remainder == half && (quotient & 1) != 0);
    return static_cast<std::uint64_t>(quotient + (up ? 1 : 0));
}

}  // namespace

std::array<char, kSignificantDigits> SignificantDigits::Text() const {
    std::array<char, kSignificantDigits> text;
    std::uint64_t rest = digits;
    for (int i = kSignificantDigits - 1; i >= 0; --i, rest /= 10) text[static_cast<std::size_t>(i)] = static_cast<char>('0' + rest % 10);
    return text;
}

SignificantDigits SeventeenDigits(double value) {
    const double magnitude = std::fabs(value);
    if (magnitude == 0) return {0, 0};
    // The common range in integer arithmetic; the rest (and anything odd) by the exact conversion.
    if (!(magnitude >= 1e-5 && magnitude < 1e17)) return ByConversion(magnitude);
    // A normal double in this range: magnitude = mantissa * 2^binaryExponent, 2^52 <= mantissa < 2^53.
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const std::uint64_t mantissa = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    const int binaryExponent = static_cast<int>(bits >> 52) - 1075;
    // magnitude lies in [2^(b+52), 2^(b+53)): its decimal exponent is this estimate or one more.
    int exponent = static_cast<int>(std::floor((binaryExponent + 52) * 0.30102999566398120));
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int places = kSignificantDigits - 1 - exponent;
        if (places < 0 || places > 21) break;
        const std::uint64_t digits = ScaledRounded(mantissa, binaryExponent, places);
        if (digits >= kBeyond17) {
            ++exponent;
        } else if (digits < kLowest17) {
            --exponent;
        } else {
            return {digits, exponent};
        }
    }
    return ByConversion(magnitude);
}

bool AddOneAtLastDigit(std::string& digits, std::size_t start) {
    for (std::size_t i = digits.size(); i-- > start;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

const char* NotFiniteText(double value) {
    if (std::isnan(value)) return "nan";
    return value < 0 ? "-inf" : "inf";
}

}  // namespace orvel
