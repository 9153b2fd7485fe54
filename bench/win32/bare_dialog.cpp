// The calculator's dialog template with nothing behind it: what showing that window costs
// under the same resources, manifest and common controls.
#include <windows.h>

#include <commctrl.h>

#include "win32/resource_ids.h"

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
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_ORVEL_DIALOG), nullptr, BareProc, 0);
    return 0;
}
