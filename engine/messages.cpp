/*
 * Turns a message kind into its fixed text by using the kind's numeric value as the table index,
 * so the texts must stand in the enumerators' order.
 */
#include "orvel/messages.h"

#include <array>
#include <cstddef>

namespace orvel {

namespace {

// Indexed by MessageKind.
constexpr std::array<std::string_view, 15> kTexts{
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
    "Expression too long",
    "Division to the zero!",
    "Attention",
    "Encountered an improper argument.",
};
// Compares the count only, so a text in the wrong place still compiles.
static_assert(kTexts.size() == static_cast<std::size_t>(MessageKind::Failure) + 1);

}  // namespace

std::string_view MessageText(MessageKind kind) { return kTexts[static_cast<std::size_t>(kind)]; }

}  // namespace orvel
