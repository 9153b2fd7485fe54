#include "win32/form_placement.h"

#include <string>

#include "win32/window_text.h"

namespace orvel {

LayoutInputs DialogLayoutInputs(HWND dialog) {
    LayoutInputs inputs;
    RECT units{0, 0, 4, 8};
    MapDialogRect(dialog, &units);
    inputs.baseUnitX = units.right;
    inputs.baseUnitY = units.bottom;
    // A button's edge, the pixel inside it, the focus rectangle and a pixel between that and the
    // text, on either side: a text that touches the edge has the focus rectangle across it.
    constexpr UINT kBaseDpi = USER_DEFAULT_SCREEN_DPI;
    inputs.buttonMargin =
        2 * (GetSystemMetricsForDpi(SM_CXEDGE, kBaseDpi) + 1 + GetSystemMetricsForDpi(SM_CXFOCUSBORDER, kBaseDpi) + 1);
    inputs.scale = static_cast<double>(GetDpiForWindow(dialog)) / kBaseDpi;
    return inputs;
}

int TextWidth(HWND control) {
    const std::wstring text = WindowTextOf(control);
    if (text.empty()) return 0;
    HDC context = GetDC(control);
    const HGDIOBJ previous = SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    wchar_t className[16] = {};
    GetClassNameW(control, className, 16);
    const bool isStatic = lstrcmpiW(className, L"Static") == 0;
    const bool noPrefix = isStatic && (GetWindowLongW(control, GWL_STYLE) & SS_NOPREFIX) != 0;
    RECT extent{};
    DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &extent, DT_CALCRECT | (noPrefix ? DT_NOPREFIX : 0));
    SelectObject(context, previous);
    ReleaseDC(control, context);
    return extent.right - extent.left;
}

std::vector<HWND> FormControls(HWND dialog, const Form& form) {
    std::vector<HWND> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child && controls.size() < form.controls.size();
         child = GetWindow(child, GW_HWNDNEXT)) {
        controls.push_back(child);
    }
    return controls;
}

void PlaceControls(HWND dialog, const Form& form, const FormLayout& layout) {
    RECT window;
    RECT client;
    GetWindowRect(dialog, &window);
    GetClientRect(dialog, &client);
    const int frameWidth = (window.right - window.left) - client.right;
    const int frameHeight = (window.bottom - window.top) - client.bottom;
    // The size first: a mirrored window keeps its controls' distance from its right edge.
    SetWindowPos(dialog, nullptr, 0, 0, frameWidth + layout.clientWidth, frameHeight + layout.clientHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const std::vector<HWND> controls = FormControls(dialog, form);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Rect& place = layout.places[i];
        MoveWindow(controls[i], place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
    }
}

}  // namespace orvel
