#pragma once
#include <windows.h>

#include <string>

#include "win32/window_colours.h"

namespace orvel {

// A static text control made into a hyperlink: link colours, underlined while the mouse is over
// it or while it has the focus, a hand cursor, its own tooltip, and a click, Enter or Space opens
// its target in the shell. Lives as long as its control; the About box owns it.
class Link {
public:
    Link() = default;
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link();

    // Attaches the link to control (a static with SS_NOTIFY, so that it gets the mouse), taking
    // the control's font.
    void Attach(HWND control);
    // The tooltip shows text as it is.
    void SetTooltip(const std::wstring& text);
    void SetTarget(const std::wstring& target) { target_ = target; }

    // The About box's colour request for the control, on the box's colours.
    HBRUSH CtlColor(HDC dc, const WindowColours& colours) const;

    // How often a hovered link looks whether the mouse has left it.
    static constexpr UINT kHoverTimerMs = 100;
    static constexpr UINT_PTR kHoverTimerId = 100;

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR self);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void OnMouseMove();
    void OnTimer();
    void SetHighlighted(bool highlighted);
    void OnClicked() const;

    HWND control_ = nullptr;
    HWND tooltip_ = nullptr;
    HFONT normalFont_ = nullptr;
    HFONT hoverFont_ = nullptr;
    std::wstring tooltipText_;
    std::wstring target_;
    bool hovering_ = false;
    bool focused_ = false;
};

}  // namespace orvel
