#include "win32/window_colours.h"

#include <uxtheme.h>

#include <iterator>

#include "dialog/scheme_colours.h"

namespace orvel {

COLORREF ToColorRef(Rgb colour) { return RGB(colour.red, colour.green, colour.blue); }

Rgb RgbOf(COLORREF colour) { return {GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }

namespace {

// The title bar's dark mode: attribute 20 since Windows 10 build 18985, 19 on the builds
// before. A system that knows neither refuses both, and the title bar stays as it is. The
// library is loaded only by a window that turns dark, or back.
void UseDarkTitleBar(HWND window, bool dark) {
    using SetAttribute = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
    static HMODULE library = LoadLibraryW(L"dwmapi.dll");
    const auto set = library ? reinterpret_cast<SetAttribute>(
                                   reinterpret_cast<void*>(GetProcAddress(library, "DwmSetWindowAttribute")))
                             : nullptr;
    if (!set) return;
    const BOOL value = dark ? TRUE : FALSE;
    for (DWORD attribute : {20u, 19u}) {
        if (SUCCEEDED(set(window, attribute, &value, sizeof value))) return;
    }
}

BOOL CALLBACK ThemeControl(HWND control, LPARAM dark) {
    wchar_t kind[32] = {};
    GetClassNameW(control, kind, static_cast<int>(std::size(kind)));
    // The system's dark themes of buttons and boxes; a system without them draws the default
    // theme. No theme names: the control's own theme again.
    if (lstrcmpiW(kind, L"Button") == 0) SetWindowTheme(control, dark ? L"DarkMode_Explorer" : nullptr, nullptr);
    if (lstrcmpiW(kind, L"Edit") == 0) SetWindowTheme(control, dark ? L"DarkMode_CFD" : nullptr, nullptr);
    return TRUE;
}

}  // namespace

WindowColours::~WindowColours() {
    if (windowBrush_) DeleteObject(windowBrush_);
    if (baseBrush_) DeleteObject(baseBrush_);
}

void WindowColours::Apply(HWND dialog, ColourScheme scheme) {
    if (scheme == scheme_) return;
    scheme_ = scheme;
    const bool dark = scheme == ColourScheme::Dark;
    if (dark && !windowBrush_) {
        windowBrush_ = CreateSolidBrush(ToColorRef(kDarkColours.window));
        baseBrush_ = CreateSolidBrush(ToColorRef(kDarkColours.base));
    }
    UseDarkTitleBar(dialog, dark);
    EnumChildWindows(dialog, ThemeControl, dark);
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

std::optional<INT_PTR> WindowColours::CtlColor(UINT message, HDC dc) const {
    if (scheme_ != ColourScheme::Dark) return std::nullopt;
    const SchemeColours& dark = kDarkColours;
    switch (message) {
    case WM_CTLCOLORDLG:
        return reinterpret_cast<INT_PTR>(windowBrush_);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        SetTextColor(dc, ToColorRef(dark.windowText));
        SetBkColor(dc, ToColorRef(dark.window));
        return reinterpret_cast<INT_PTR>(windowBrush_);
    case WM_CTLCOLOREDIT:
        SetTextColor(dc, ToColorRef(dark.text));
        SetBkColor(dc, ToColorRef(dark.base));
        return reinterpret_cast<INT_PTR>(baseBrush_);
    default:
        return std::nullopt;
    }
}

HBRUSH WindowColours::Background() const {
    return scheme_ == ColourScheme::Dark ? windowBrush_ : GetSysColorBrush(COLOR_BTNFACE);
}

std::optional<COLORREF> WindowColours::LinkColour() const {
    if (scheme_ == ColourScheme::Dark) return ToColorRef(kDarkColours.link);
    return std::nullopt;
}

}  // namespace orvel
