#pragma once
#include <span>

namespace orvel {

// Command ids of the options menu.
enum CommandId : int {
    kFontCommand = 20,
    kHelpTopicsCommand = 21,
    kAboutCommand = 22,
    kClearHistoryCommand = 25,
    kKeepHistoryCommand = 26,  // checked while the history is kept across runs
    kRoundAutoCommand = 29,  // Round group: 29..39, rounding digits = id - 30
    kRoundFirstDigitCommand = 30,
    kRoundLastDigitCommand = 39,
    kDegreesCommand = 40,  // Angles group: 40..41
    kRadiansCommand = 41,
    kDecimalCommand = 45,  // Format group: 45..48, number format = id - 45
    kOctalCommand = 46,
    kHexCommand = 47,
    kExponentCommand = 48,
};

// One entry of the options menu as a front end builds it, top to bottom.
struct MenuEntry {
    enum Kind { Command, RadioItem, CheckItem, Separator, SubmenuStart, SubmenuEnd };
    Kind kind;
    const char* label;  // UTF-8; null for Separator and SubmenuEnd
    int commandId;      // 0 where the kind has none
};

// The options popup: Round, Angles and Format as submenus with radio items, then Font...,
// a separator, Clear history and Keep history, a separator, Help Topics and About....
std::span<const MenuEntry> OptionsMenuEntries();

}  // namespace orvel
