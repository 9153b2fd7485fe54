#pragma once

namespace orvel {

// Command ids of the options menu.
enum CommandId : int {
    kFontCommand = 20,
    kHelpTopicsCommand = 21,
    kAboutCommand = 22,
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

}  // namespace orvel
