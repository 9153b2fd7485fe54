#pragma once
#include <string_view>

#include "orvel/hint.h"

namespace orvel {

// True when no fault is found; otherwise false with hint filled in.
bool CheckExpression(std::string_view expressionText, ExpressionHint& hint);

}  // namespace orvel
