#include "shown_hints.h"

#include "win32/resource_ids.h"

namespace orvel::test {

namespace {

// The x of the box's first character with the caret at position, scrolled into view as the box
// scrolls for a caret.
int FirstCharacterX(HWND box, WPARAM position) {
    SendMessageW(box, EM_SETSEL, position, static_cast<LPARAM>(position));
    SendMessageW(box, EM_SCROLLCARET, 0, 0);
    return static_cast<short>(LOWORD(SendMessageW(box, EM_POSFROMCHAR, 0, 0)));
}

// With the caret after its last character, the box has not scrolled its text.
bool ShowsWhole(HWND box) {
    const int unscrolled = FirstCharacterX(box, 0);
    // GetWindowTextLength reads another program's edit control as empty.
    const auto length = static_cast<WPARAM>(SendMessageW(box, WM_GETTEXTLENGTH, 0, 0));
    return FirstCharacterX(box, length) == unscrolled;
}

}  // namespace

std::vector<std::wstring> HintsCut(OrvelProcess& orvel) {
    std::vector<std::wstring> cut;
    for (const wchar_t* expression : {L"", L"2+", L"2(3)", L"2*/3", L"foo(2)", L"foo", L"2@3", L"2)+(3", L"(2"}) {
        orvel.SetText(IDC_EXPRESSION, expression);
        orvel.Click(IDC_RESULT_BUTTON);
        if (!ShowsWhole(orvel.Control(IDC_RESULT_BOX))) cut.push_back(orvel.Text(IDC_RESULT_BOX));
    }
    return cut;
}

}  // namespace orvel::test
