#include "hint.h"

#include <array>
#include <string_view>

namespace orvel {

namespace {

// Indexed by HintKind; "%s" stands for the quoted characters.
constexpr std::array<std::string_view, 11> kHintTexts{
    "",
    "Enter expression    ",
    "Paste number here   ",
    "Paste operator here ",
    " Together '%s'  ",
    "Unknown function",
    "Unknown constant",
    "Unknown symbol '%s'",
    "Missing '('",
    "Missing ')'",
    "Missing '(' and ')'",
};
static_assert(kHintTexts.size() == static_cast<std::size_t>(HintKind::MissingBoth) + 1);

}  // namespace

std::string HintText(const ExpressionHint& hint) {
    std::string text(kHintTexts[static_cast<std::size_t>(hint.kind)]);
    if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, hint.quoted);
    return text;
}

}  // namespace orvel
