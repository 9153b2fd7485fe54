/*
 * Reduces the desktop's raw settings to a DesktopPreference, which the caller puts into a
 * ColourSituation for ChooseColourScheme to decide on.
 */
#include "dialog/colour_scheme.h"

namespace orvel {

DesktopPreference PreferenceOfColorScheme(std::uint32_t colorScheme) {
    switch (colorScheme) {
    case 1:
        return DesktopPreference::PrefersDark;
    case 2:
        return DesktopPreference::PrefersLight;
    default:
        return DesktopPreference::NoPreference;
    }
}

bool IsHighContrast(std::uint32_t contrast) { return contrast == 1; }

DesktopPreference PreferenceOfAppsUseLightTheme(std::optional<std::uint32_t> value) {
    if (!value) return DesktopPreference::NoAnswer;
    return *value == 0 ? DesktopPreference::PrefersDark : DesktopPreference::PrefersLight;
}

ColourScheme ChooseColourScheme(const ColourSituation& situation) {
    // These two outrank the preference, so PrefersDark under high contrast still gives Platform;
    // without them, only PrefersDark leads to Dark.
    if (situation.highContrast || situation.platformAlreadyDark) return ColourScheme::Platform;
    return situation.preference == DesktopPreference::PrefersDark ? ColourScheme::Dark : ColourScheme::Platform;
}

}  // namespace orvel
