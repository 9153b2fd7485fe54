/*
 * Sorts characters by a table built at compile time, one bit per class, so that a single lookup
 * can test several classes. The predicates pass their wanted bits to one shared test.
 */
#pragma once
#include <array>
#include <cstdint>

namespace orvel {

// The engine's fixed ASCII character classes; a byte of 128 or above belongs to none.
namespace char_class {

enum : std::uint8_t { kSign = 1, kDigit = 2, kPoint = 4, kLetter = 8 };

// Characters not set here, such as the blank and the comma, stay 0 and match no class.
inline constexpr std::array<std::uint8_t, 256> kTable = [] {
    std::array<std::uint8_t, 256> table{};
    for (unsigned char c : {'#', '%', '(', ')', '*', '+', '-', '/', '^'}) table[c] = kSign;
    for (int c = '0'; c <= '9'; ++c) table[static_cast<std::size_t>(c)] = kDigit;
    table['.'] = kPoint;
    for (int c = 'a'; c <= 'z'; ++c) table[static_cast<std::size_t>(c)] = kLetter;
    for (int c = 'A'; c <= 'Z'; ++c) table[static_cast<std::size_t>(c)] = kLetter;
    return table;
}();

// Without the cast, a byte of 128 or above could be negative where char is signed and index
// outside the table.
inline bool Is(char c, std::uint8_t classes) { return (kTable[static_cast<unsigned char>(c)] & classes) != 0; }

}  // namespace char_class

inline bool IsSign(char c) { return char_class::Is(c, char_class::kSign); }
// The mask is 2 | 4 = 6, so '.' (4) passes and 'a' (8) does not.
inline bool IsNumberChar(char c) { return char_class::Is(c, char_class::kDigit | char_class::kPoint); }
inline bool IsLetter(char c) { return char_class::Is(c, char_class::kLetter); }
inline bool IsNameChar(char c) { return char_class::Is(c, char_class::kLetter | char_class::kDigit); }

}  // namespace orvel
