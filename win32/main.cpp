#include <windows.h>

#include <commctrl.h>

#include "state/state_file.h"
#include "state/state_location.h"
#include "win32/orvel_window.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
    // The tooltip class is among the standard bar classes.
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    orvel::OrvelWindow window(orvel::StateFile(orvel::StateLoadPath(), orvel::StateFilePath()));
    window.Run();
    return 0;
}
