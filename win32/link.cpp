/*
 * Turns a static control into a link by subclassing it: Attach makes the two fonts, takes the
 * control's text as the target and the source of the tooltip, and routes the control's messages
 * through Handle. Mouse and focus messages set two flags, and either flag keeps the link
 * highlighted. A timer ends the hovering by comparing the mouse position with the control's area.
 * The fonts and the tooltip belong to the object and go in its destructor, so Attach is to be
 * called once for each object.
 */
#include "win32/link.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include "dialog/window_texts.h"
#include "text/wide_text_windows.h"
#include "win32/web_address.h"
#include "win32/window_text.h"

namespace orvel {

namespace {

// WM_GETFONT gives null for a control on the system font; the default GUI font then stands in. The
// caller owns the new font.
HFONT FontWithUnderline(HFONT font, int underline) {
    LOGFONTW description{};
    GetObjectW(font ? font : GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description);
    description.lfUnderline = underline ? TRUE : FALSE;
    return CreateFontIndirectW(&description);
}

}  // namespace

Link::~Link() {
    if (control_) RemoveWindowSubclass(control_, SubclassProc, 0);
    // Made without an owner, the tooltip does not go with the dialog.
    if (tooltip_) DestroyWindow(tooltip_);
    if (normalFont_) DeleteObject(normalFont_);
    if (hoverFont_) DeleteObject(hoverFont_);
}

void Link::Attach(HWND control) {
    control_ = control;
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    normalFont_ = FontWithUnderline(font, underlineNormally);
    hoverFont_ = FontWithUnderline(font, underlineOnHover);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(normalFont_), TRUE);

    const std::wstring text = WindowTextOf(control);
    target_ = text;
    SetWindowSubclass(control, SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this));

    // No owner: under some window managers an owned tooltip keeps its owner from staying on top.
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                               nullptr, nullptr);
    SetTooltip(tooltipOn ? WidenUtf8(LinkTooltipText(NarrowToUtf8(text))) : text);
}

void Link::SetTooltip(const std::wstring& text) {
    tooltipText_ = text;
    if (!tooltip_) return;
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control_);
    tool.uId = reinterpret_cast<UINT_PTR>(control_);
    tool.lpszText = tooltipText_.data();
    // Deleting first lets a later call replace the text; on the first call there is no such tool
    // to delete.
    SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tooltip_, TTM_ACTIVATE, tooltipOn ? TRUE : FALSE, 0);
}

HBRUSH Link::CtlColor(HDC dc, const WindowColours& colours) const {
    // A dark box has a link colour of its own that reads on it; the link's colours are for light.
    SetTextColor(dc, colours.LinkColour().value_or(hovering_ || focused_ ? hoverTextColour : normalTextColour));
    SetBkMode(dc, TRANSPARENT);
    return colours.Background();
}

LRESULT CALLBACK Link::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                    DWORD_PTR self) {
    // The subclass must be off before the window is gone; Handle still passes this last message
    // on.
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, SubclassProc, 0);
    return reinterpret_cast<Link*>(self)->Handle(message, wParam, lParam);
}

LRESULT Link::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEMOVE:
        OnMouseMove();
        break;
    case WM_TIMER:
        if (wParam == kHoverTimerId) OnTimer();
        break;
    case WM_SETCURSOR:
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
    case WM_LBUTTONUP:
        OnClicked();
        break;
    case WM_GETDLGCODE:
        // Enter opens the link instead of pressing the dialog's default button.
        if (lParam && reinterpret_cast<const MSG*>(lParam)->message == WM_KEYDOWN &&
            reinterpret_cast<const MSG*>(lParam)->wParam == VK_RETURN) {
            return DLGC_WANTMESSAGE;
        }
        break;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN || wParam == VK_SPACE) {
            OnClicked();
            return 0;
        }
        break;
    case WM_SETFOCUS:
        focused_ = true;
        SetHighlighted(true);
        break;
    case WM_KILLFOCUS:
        focused_ = false;
        // A link that loses the focus under the mouse stays highlighted.
        SetHighlighted(hovering_);
        break;
    default:
        break;
    }
    return DefSubclassProc(control_, message, wParam, lParam);
}

void Link::OnMouseMove() {
    hovering_ = true;
    SetHighlighted(true);
    // Setting a timer with the same id restarts it, so moves never pile up timers, and the first
    // look comes about 100 ms after the last move.
    SetTimer(control_, kHoverTimerId, kHoverTimerMs, nullptr);
}

void Link::OnTimer() {
    const DWORD position = GetMessagePos();
    // The position is in screen coordinates, and these macros keep its sign: on a monitor left of
    // the main one, x is negative.
    POINT point{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    ScreenToClient(control_, &point);
    RECT client;
    GetClientRect(control_, &client);
    // Still inside: the timer runs on and looks again.
    if (PtInRect(&client, point)) return;
    hovering_ = false;
    KillTimer(control_, kHoverTimerId);
    SetHighlighted(focused_);
}

void Link::SetHighlighted(bool highlighted) {
    // The repaint this asks for makes the control request its colours again, and CtlColor reads
    // the flags, so callers set them first.
    SendMessageW(control_, WM_SETFONT, reinterpret_cast<WPARAM>(highlighted ? hoverFont_ : normalFont_), TRUE);
}

void Link::OnClicked() const { OpenInShell(target_); }

}  // namespace orvel
