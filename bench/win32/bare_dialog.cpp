// The calculator's dialog template, built from its form as orvel.exe builds it, with nothing
// behind it: what showing that window costs under the same resources, manifest and common controls.
#include <windows.h>

#include <commctrl.h>

#include <vector>

#include "dialog/form.h"
#include "win32/dialog_template.h"

namespace {

INT_PTR CALLBACK BareProc(HWND dialog, UINT message, WPARAM /*wParam*/, LPARAM /*lParam*/) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_CLOSE) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    const std::vector<DWORD> form = orvel::DialogTemplate(
        orvel::MainWindowForm(), {DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                  WS_EX_TOPMOST | WS_EX_APPWINDOW, L"Orvel"});
    DialogBoxIndirectParamW(instance, reinterpret_cast<const DLGTEMPLATE*>(form.data()), nullptr, BareProc, 0);
    return 0;
}
