/*
 * Reads two Windows settings, the light-theme value in the registry and high contrast, and hands
 * them to ChooseColourScheme afresh at every call, keeping nothing in between. A separate test of
 * window messages tells when asking again is worthwhile.
 */
#include "win32/colour_settings.h"

#include <cstdint>
#include <optional>

namespace orvel {

namespace {

std::optional<std::uint32_t> AppsUseLightTheme() {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                     L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS) {
        // A missing value, or one that is not a DWORD, counts as no answer rather than as 0.
        return std::nullopt;
    }
    return value;
}

bool HighContrastOn() {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace

ColourScheme CurrentColourScheme() {
    // Win32 controls have no dark colours of their own: the platform is never dark already.
    return ChooseColourScheme({PreferenceOfAppsUseLightTheme(AppsUseLightTheme()), HighContrastOn(), false});
}

bool MayChangeColourSituation(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SYSCOLORCHANGE) return true;
    if (message != WM_SETTINGCHANGE) return false;
    if (wParam == SPI_SETHIGHCONTRAST) return true;
    // For this message lParam may be null or point to a setting's name.
    const auto* area = reinterpret_cast<const wchar_t*>(lParam);
    return area != nullptr && lstrcmpiW(area, L"ImmersiveColorSet") == 0;
}

}  // namespace orvel
