#pragma once
#include <span>
#include <string>
#include <string_view>

namespace orvel {

// Command ids of the options menu.
enum CommandId : int {
    kFontCommand = 20,
    kHelpTopicsCommand = 21,
    kAboutCommand = 22,
    kGroupDigitsCommand = 24,  // checked while Decimal results show grouped digits
    kClearHistoryCommand = 25,
    kKeepHistoryCommand = 26,  // checked while the history is kept across runs
    kCopyResultCommand = 27,   // the result as plain digits onto the clipboard; also Ctrl+Shift+C
    kRoundAutoCommand = 29,  // Round group: 29..39, rounding digits = id - 30
    kRoundFirstDigitCommand = 30,
    kRoundLastDigitCommand = 39,
    kDegreesCommand = 40,  // Angles group: 40..41
    kRadiansCommand = 41,
    kDecimalCommand = 45,  // Format group: 45..48, number format = id - 45, and 50
    kOctalCommand = 46,
    kHexCommand = 47,
    kExponentCommand = 48,
    kEngineeringCommand = 50,  // the Exponent format (3) in engineering notation
};

// One entry of the options menu as a front end builds it, top to bottom.
struct MenuEntry {
    enum Kind { Command, RadioItem, CheckItem, Separator, SubmenuStart, SubmenuEnd };
    Kind kind;
    const char* label;  // UTF-8; null for Separator and SubmenuEnd
    int commandId;      // 0 where the kind has none
};

// The options popup: Round, Angles and Format as submenus with radio items, then Group digits and
// Font..., a separator, Copy result, a separator, Clear history and Keep history, a separator,
// Help Topics and About....
std::span<const MenuEntry> OptionsMenuEntries();

// The key a command has anywhere in the window, as a menu shows it beside the label ("" for none).
std::string_view CommandKeyText(int commandId);

// An item's text: its label, then after a tab the key, which menus show in a column of its own.
// Both as the user's language has them, UTF-8; keyText may be empty.
std::string MenuItemText(std::string_view label, std::string_view keyText);

}  // namespace orvel
