/*
 * Answers a request for information without opening a window, otherwise offers the launch to an
 * instance already running, and failing that runs the calculator window until it closes.
 */
#include <windows.h>

#include <commctrl.h>

#include "dialog/launch_request.h"
#include "state/state_file.h"
#include "state/state_location.h"
#include "win32/command_line.h"
#include "win32/orvel_window.h"
#include "win32/single_instance.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
    const orvel::LaunchRequest request = orvel::ReadLaunchArguments(orvel::CommandLineArguments(GetCommandLineW()));
    if (request.information != orvel::InformationRequest::None) {
        orvel::AnswerInformation(request.information);
        return 0;
    }
    const orvel::SingleInstance instance(orvel::StateFilePath());
    // When the hand-over fails, this process carries on and opens a window of its own.
    if (instance.AnotherRuns() && instance.HandOver(request.expression)) return 0;
    // The tooltip class is among the standard bar classes.
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    orvel::OrvelWindow window(orvel::StateFile(orvel::StateLoadPath(), orvel::StateFilePath()));
    // Run() blocks until the window closes, so the expression has to be passed in first.
    if (request.expression) window.ComputeAtStart(*request.expression);
    window.Run();
    return 0;
}
