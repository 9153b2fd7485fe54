// The Win32 window's keys held with Alt in any control, and the options menu with the focus it
// goes back to.
#include "win32/orvel_window.h"

#include <commctrl.h>

#include <array>
#include <string>
#include <utility>

#include "dialog/access_keys.h"
#include "text/wide_text_windows.h"
#include "win32/resource_ids.h"
#include "win32/window_text.h"

namespace orvel {

namespace {

constexpr std::array<std::pair<int, WindowControl>, 5> kControls{{
    {IDC_EXPRESSION, WindowControl::ExpressionBox},
    {IDC_RESULT_BOX, WindowControl::ResultBox},
    {IDC_RESULT_BUTTON, WindowControl::ResultButton},
    {IDC_TOP_TOGGLE, WindowControl::TopToggle},
    {IDC_MENU_BUTTON, WindowControl::MenuButton},
}};

// The key's letter by its place: a Cyrillic layout's keys have the virtual keys of the Latin
// letters at their places.
char16_t LatinLetter(LPARAM keyData) {
    const UINT scanCode = (static_cast<UINT>(keyData) >> 16) & 0xFF;
    const UINT virtualKey = scanCode ? MapVirtualKeyW(scanCode, MAPVK_VSC_TO_VK) : 0;
    return virtualKey >= 'A' && virtualKey <= 'Z' ? static_cast<char16_t>(u'a' + (virtualKey - 'A')) : 0;
}

std::u16string LabelOf(HWND control) { return Utf16FromWide(WindowTextOf(control)); }

}  // namespace

void OrvelWindow::SubclassControls() {
    for (const auto& [id, control] : kControls) {
        SetWindowSubclass(Control(id), ControlProc, 0, reinterpret_cast<DWORD_PTR>(this));
    }
}

void OrvelWindow::RemoveControlSubclasses() {
    for (const auto& [id, control] : kControls) RemoveWindowSubclass(Control(id), ControlProc, 0);
}

WindowControl OrvelWindow::ControlOf(HWND handle) const {
    for (const auto& [id, control] : kControls) {
        if (Control(id) == handle) return control;
    }
    return WindowControl::ExpressionBox;
}

LRESULT CALLBACK OrvelWindow::ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                          DWORD_PTR self) {
    auto& window = *reinterpret_cast<OrvelWindow*>(self);
    // An Alt key that the dialog manager found no access key for.
    if (message == WM_SYSCHAR) {
        const AltKey key{static_cast<char16_t>(wParam), LatinLetter(lParam), GetKeyState(VK_CONTROL) < 0};
        switch (EffectOfAltKey(key, LabelOf(window.Control(IDC_MENU_BUTTON)))) {
        case AltKeyEffect::OpenOptionsMenu:
            window.logic_.OnMenuButton(window.ControlOf(control));
            return 0;
        case AltKeyEffect::Nothing:
            // Without the beep of a key that has no use.
            return 0;
        case AltKeyEffect::AsUsual:
            break;
        }
    }
    // A press of Menu, by the mouse or its access key, takes the focus before the click arrives.
    if (message == WM_LBUTTONDOWN && control == window.Control(IDC_MENU_BUTTON) && !window.focusBeforeMenuPress_) {
        window.focusBeforeMenuPress_ = window.ControlOf(GetFocus());
    }
    const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
    if (message == WM_LBUTTONUP) window.focusBeforeMenuPress_.reset();
    return result;
}

void OrvelWindow::OnMenuButton() {
    // Space on the focused button, or a press.
    logic_.OnMenuButton(focusBeforeMenuPress_.value_or(WindowControl::MenuButton));
}

std::optional<int> OrvelWindow::TrackOptionsMenu() {
    RECT button;
    GetWindowRect(Control(IDC_MENU_BUTTON), &button);
    // A mirrored window's menu opens mirrored, under the button from its right edge.
    const bool mirrored = (GetWindowLongW(dialog_, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
    const UINT side = mirrored ? TPM_RIGHTALIGN | TPM_LAYOUTRTL : TPM_LEFTALIGN;
    const BOOL chosen = TrackPopupMenu(optionsMenu_, side | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD,
                                       mirrored ? button.right : button.left, button.bottom, 0, dialog_, nullptr);
    if (chosen == 0) return std::nullopt;
    return static_cast<int>(chosen);
}

void OrvelWindow::FocusControl(WindowControl control) {
    switch (control) {
    case WindowControl::ExpressionBox:
        FocusExpressionBox();
        return;
    case WindowControl::ResultBox:
        // Its selection stays as it was.
        SetFocus(Control(IDC_RESULT_BOX));
        return;
    default:
        break;
    }
    for (const auto& [id, each] : kControls) {
        // The dialog's own move: a button that takes the focus also shows itself as the default.
        if (each == control) SendMessageW(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(id)), TRUE);
    }
}

}  // namespace orvel
