/*
 * Checks the layout of a running Orvel window from outside its process and returns a message for
 * each rule that is broken. The places of five controls are read in client coordinates, so they
 * can be compared with the client area and with each other. Button texts are measured here with a
 * font rebuilt for the window's DPI, and the width found is held against the button's own.
 */
#include "form_faults.h"

#include <windows.h>

#include "win32/resource_ids.h"

namespace orvel::test {

namespace {

// A control's place in the window's client area.
RECT PlaceOf(const OrvelProcess& orvel, int id) {
    RECT place;
    GetWindowRect(orvel.Control(id), &place);
    // From null means from screen coordinates; the 2 treats the RECT as two points, its top-left
    // and bottom-right corners.
    MapWindowPoints(nullptr, orvel.window(), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

std::wstring TextOf(HWND control) {
    // One character more than the length, for the terminating null; the string is then cut to the
    // count really copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

// How wide button's text is in the window's dialog font, measured in this process.
int TextWidth(HWND button, UINT dpi) {
    // 8 points at the window's DPI, negative to ask for the character height: at 96 DPI, 8 * 96 /
    // 72 rounds to 11, so -11.
    HFONT font = CreateFontW(-MulDiv(8, static_cast<int>(dpi), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH, L"MS Shell Dlg");
    HDC context = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(context, font);
    const std::wstring text = TextOf(button);
    RECT extent{};
    // DT_CALCRECT only fills in the rectangle and draws nothing.
    DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &extent, DT_CALCRECT);
    // The font must be out of the context before it is deleted.
    SelectObject(context, previous);
    DeleteDC(context);
    DeleteObject(font);
    return extent.right - extent.left;
}

}  // namespace

std::vector<std::string> FormFaults(const OrvelProcess& orvel) {
    std::vector<std::string> faults;
    const auto expect = [&faults](bool holds, const char* what) {
        if (!holds) faults.emplace_back(what);
    };
    RECT client;
    GetClientRect(orvel.window(), &client);
    const int ids[] = {IDC_EXPRESSION, IDC_RESULT_BOX, IDC_RESULT_BUTTON, IDC_TOP_TOGGLE, IDC_MENU_BUTTON};
    for (int id : ids) {
        const RECT place = PlaceOf(orvel, id);
        expect(place.left >= 0 && place.top >= 0 && place.right <= client.right && place.bottom <= client.bottom,
               "a control stands outside the window");
        for (int other : ids) {
            RECT overlap;
            const RECT otherPlace = PlaceOf(orvel, other);
            // A control always meets itself, so that pair is skipped. Each other pair comes up in
            // both orders, and one overlap is reported twice. Edges that merely touch do not
            // count.
            expect(other == id || !IntersectRect(&overlap, &place, &otherPlace), "two controls overlap");
        }
    }
    const RECT expression = PlaceOf(orvel, IDC_EXPRESSION);
    const RECT resultBox = PlaceOf(orvel, IDC_RESULT_BOX);
    const RECT resultButton = PlaceOf(orvel, IDC_RESULT_BUTTON);
    const RECT toggle = PlaceOf(orvel, IDC_TOP_TOGGLE);
    const RECT menu = PlaceOf(orvel, IDC_MENU_BUTTON);
    expect(toggle.left == menu.left && toggle.right == menu.right, "\"<\" and Menu are not one column");
    expect(expression.left == resultBox.left, "the boxes start apart");
    expect(expression.right == resultButton.right, "the expression box does not end with Result");
    // The button's edge, a pixel, the focus rectangle and a pixel's gap on either side of the text.
    const UINT dpi = GetDpiForWindow(orvel.window());
    // 5 pixels a side, scaled by DPI: 10 in all at 96 DPI; at 144 DPI 7.5 rounds to 8, so 16.
    const int margins = 2 * MulDiv(2 + 1 + 1 + 1, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
    for (int id : {IDC_MENU_BUTTON, IDC_RESULT_BUTTON}) {
        const RECT place = PlaceOf(orvel, id);
        expect(place.right - place.left >= TextWidth(orvel.Control(id), dpi) + margins,
               "a button's text reaches its focus rectangle");
    }
    return faults;
}

}  // namespace orvel::test
