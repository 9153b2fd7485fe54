#pragma once
#include <windows.h>

#include <optional>

#include "dialog/colour_scheme.h"
#include "dialog/scheme_colours.h"

namespace orvel {

// Colours between the toolkit-free rules and GDI.
COLORREF ToColorRef(Rgb colour);
Rgb RgbOf(COLORREF colour);

// A dialog's colours in the scheme Windows asks for: dark, the title bar, the background, the
// texts and the boxes in the window's dark colours, buttons in the system's dark theme where it
// has one; otherwise the system's colours, as without it. One per dialog; it lives as long as
// the dialog.
class WindowColours {
public:
    WindowColours() = default;
    WindowColours(const WindowColours&) = delete;
    WindowColours& operator=(const WindowColours&) = delete;
    ~WindowColours();

    // Takes the scheme for dialog and its controls and redraws them when it changed.
    void Apply(HWND dialog, ColourScheme scheme);

    // The answer to a WM_CTLCOLOR* message in the dark scheme; nothing otherwise, so that the
    // dialog manager's default answer stands.
    std::optional<INT_PTR> CtlColor(UINT message, HDC dc) const;
    // The background that the dialog's static controls show.
    HBRUSH Background() const;
    // The colour of links, or nothing for the link's own.
    std::optional<COLORREF> LinkColour() const;

private:
    ColourScheme scheme_ = ColourScheme::Platform;
    HBRUSH windowBrush_ = nullptr;
    HBRUSH baseBrush_ = nullptr;
};

}  // namespace orvel
