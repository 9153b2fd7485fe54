#pragma once
#include <cstdint>
#include <optional>

namespace orvel {

// What the desktop says about dark or light, as far as it says anything.
enum class DesktopPreference { NoAnswer, NoPreference, PrefersDark, PrefersLight };

// The freedesktop appearance setting color-scheme: 1 dark, 2 light, 0 or an unknown value no
// preference.
DesktopPreference PreferenceOfColorScheme(std::uint32_t colorScheme);
// The freedesktop appearance setting contrast: 1 high contrast, anything else not.
bool IsHighContrast(std::uint32_t contrast);
// Windows' AppsUseLightTheme: 0 dark, any other value light; a missing value is no answer.
DesktopPreference PreferenceOfAppsUseLightTheme(std::optional<std::uint32_t> value);

// Everything the choice of colours weighs.
struct ColourSituation {
    DesktopPreference preference = DesktopPreference::NoAnswer;
    // The system's high contrast colours are on.
    bool highContrast = false;
    // The toolkit's own colours are dark already (a desktop theme that the toolkit follows).
    bool platformAlreadyDark = false;
};

enum class ColourScheme {
    Platform,  // the toolkit's own colours, as the window has without a preference
    Dark,      // the window's own dark colours (scheme_colours.h)
};

// Dark only when the desktop asks for it and neither high contrast nor an already dark toolkit
// has the say: their colours are the user's choice and stay.
ColourScheme ChooseColourScheme(const ColourSituation& situation);

}  // namespace orvel
