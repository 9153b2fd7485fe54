#include "hint.h"

namespace orvel {

std::string HintText(const ExpressionHint& hint) {
    std::string text(MessageText(hint.kind));
    if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, hint.quoted);
    return text;
}

}  // namespace orvel
