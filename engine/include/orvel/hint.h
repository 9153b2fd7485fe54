#pragma once
#include <cstddef>
#include <string>

#include "orvel/messages.h"

namespace orvel {

// The checker's account of a fault: what to show and what to select in the expression text.
struct ExpressionHint {
    HintKind kind = HintKind::None;
    std::string quoted = {};  // the characters a SignsTogether or UnknownSymbol hint names, as typed
    bool hasSelection = false;
    std::ptrdiff_t selectionStart = 0;
    std::ptrdiff_t selectionEnd = 0;  // -1: to the end of the text
};

// The text the user reads for a hint, blanks included; empty for None.
std::string HintText(const ExpressionHint& hint);
// The same with text, the hint's message in another language, in place of MessageText.
std::string HintText(const ExpressionHint& hint, std::string_view text);

}  // namespace orvel
