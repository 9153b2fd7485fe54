/*
 * Finds the value text of a named constant by scanning a small fixed table. CutIntoTokens puts the
 * text straight into the token list as an operand.
 */
#include "constants.h"

#include <array>
#include <utility>

#include "number_text.h"

namespace orvel {

namespace {

// Stored texts, returned as they stand: more digits than a double holds, read when used.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kConstants{{
    {"fi", "1.618"},
    {"fi1", "0.618"},
    {"e", "2.71828182845904523536"},
    {"log2e", "1.44269504088896340736"},
    {"log10e", "0.434294481903251827651"},
    {"ln2", "0.693147180559945309417"},
    {"ln10", "2.30258509299404568402"},
    {"pi", "3.14159265358979323846"},
    {"pi2", "1.57079632679489661923"},
    {"pi4", "0.785398163397448309616"},
    {"pia", "0.318309886183790671538"},
    {"pib", "0.636619772367581343076"},
    {"sqrt2", "1.41421356237309504880"},
    {"sqrt1", "0.707106781186547524401"},
}};

}  // namespace

// The name must match an entry exactly, case included. For a known name the view refers to a
// string literal, so it stays valid after the call.
std::string_view LookupConstant(std::string_view name) {
    for (const auto& [constantName, valueText] : kConstants) {
        if (constantName == name) return valueText;
    }
    return kBadMarker;
}

}  // namespace orvel
