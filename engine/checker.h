#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace orvel {

// The checker's account of a fault: what to show and what to select in the expression text.
struct ExpressionHint {
    std::string text;
    bool hasSelection = false;
    std::ptrdiff_t selectionStart = 0;
    std::ptrdiff_t selectionEnd = 0;  // -1: to the end of the text
};

// True when no fault is found; otherwise false with hint filled in.
bool CheckExpression(std::string_view expressionText, ExpressionHint& hint);

// "Unknown symbol '%c'" for a character; front ends pass the character as the user typed it,
// which may take more than one byte.
std::string UnknownSymbolHint(std::string_view character);

}  // namespace orvel
