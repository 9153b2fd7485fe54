#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>

#include "state/state_file.h"
#include "state/state_location.h"
#include "win32/orvel_window.h"
#include "win32/single_instance.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
    const std::optional<std::wstring> expression = orvel::ExpressionArgument(GetCommandLineW());
    const orvel::SingleInstance instance(orvel::StateFilePath());
    if (instance.AnotherRuns() && instance.HandOver(expression)) return 0;
    // The tooltip class is among the standard bar classes.
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    orvel::OrvelWindow window(orvel::StateFile(orvel::StateLoadPath(), orvel::StateFilePath()));
    if (expression) window.ComputeAtStart(*expression);
    window.Run();
    return 0;
}
