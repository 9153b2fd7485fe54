/*
 * Builds a hint's text from its message and quoted characters.
 */
#include "orvel/hint.h"

namespace orvel {

std::string HintText(const ExpressionHint& hint) { return HintText(hint, MessageText(hint.kind)); }

std::string HintText(const ExpressionHint& hint, std::string_view message) {
    std::string text(message);
    // Only the first "%s" is replaced; a message without one stays unchanged.
    if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, hint.quoted);
    return text;
}

}  // namespace orvel
