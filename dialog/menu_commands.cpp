/*
 * Holds the options menu as one flat table that front ends walk from top to bottom, and the pieces
 * of an item's text. Submenus are not nested in the data: a start entry opens one and the next end
 * entry closes it, so the order of the rows is the structure of the menu.
 */
#include "dialog/menu_commands.h"

#include <array>

namespace orvel {

namespace {

// The size must match the rows: with fewer, the array would be filled up with Command entries
// whose label is null. The digit rows carry plain ids that must stay at 30 plus the digit, so "4"
// is 34.
constexpr std::array<MenuEntry, 35> kOptionsMenu{{
    {MenuEntry::SubmenuStart, "Round", 0},
    {MenuEntry::RadioItem, "Auto", kRoundAutoCommand},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::RadioItem, "0", 30},
    {MenuEntry::RadioItem, "1", 31},
    {MenuEntry::RadioItem, "2", 32},
    {MenuEntry::RadioItem, "3", 33},
    {MenuEntry::RadioItem, "4", 34},
    {MenuEntry::RadioItem, "5", 35},
    {MenuEntry::RadioItem, "6", 36},
    {MenuEntry::RadioItem, "7", 37},
    {MenuEntry::RadioItem, "8", 38},
    {MenuEntry::RadioItem, "9", 39},
    {MenuEntry::SubmenuEnd, nullptr, 0},
    {MenuEntry::SubmenuStart, "Angles", 0},
    {MenuEntry::RadioItem, "Degrees", kDegreesCommand},
    {MenuEntry::RadioItem, "Radians", kRadiansCommand},
    {MenuEntry::SubmenuEnd, nullptr, 0},
    {MenuEntry::SubmenuStart, "Format", 0},
    {MenuEntry::RadioItem, "Decimal", kDecimalCommand},
    {MenuEntry::RadioItem, "Octal", kOctalCommand},
    {MenuEntry::RadioItem, "Hex", kHexCommand},
    {MenuEntry::RadioItem, "Exponent", kExponentCommand},
    {MenuEntry::RadioItem, "Engineering", kEngineeringCommand},
    {MenuEntry::SubmenuEnd, nullptr, 0},
    {MenuEntry::CheckItem, "Group digits", kGroupDigitsCommand},
    {MenuEntry::Command, "Font...", kFontCommand},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Command, "Copy result", kCopyResultCommand},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Command, "Clear history", kClearHistoryCommand},
    {MenuEntry::CheckItem, "Keep history", kKeepHistoryCommand},
    {MenuEntry::Separator, nullptr, 0},
    {MenuEntry::Command, "Help Topics", kHelpTopicsCommand},
    {MenuEntry::Command, "About...", kAboutCommand},
}};

}  // namespace

// The span points into the constant table, so it stays valid for the whole run.
std::span<const MenuEntry> OptionsMenuEntries() { return kOptionsMenu; }

std::string_view CommandKeyText(int commandId) { return commandId == kCopyResultCommand ? "Ctrl+Shift+C" : ""; }

std::string MenuItemText(std::string_view label, std::string_view keyText) {
    std::string text(label);
    // "Copy result" with "Ctrl+Shift+C" becomes the two joined by a tab; without a key no tab is
    // left at the end.
    if (!keyText.empty()) text.append("\t").append(keyText);
    return text;
}

}  // namespace orvel
