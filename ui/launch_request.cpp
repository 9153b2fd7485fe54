/*
 * Gathers what a start asks for from the command line and the environment, as the single-instance
 * hand-over in main needs it before Qt's application exists.
 */
#include "ui/launch_request.h"

#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

namespace orvel {

LaunchRequest ReadLaunchRequest(int argc, const char* const* argv) {
    std::vector<std::u16string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(QString::fromLocal8Bit(argv[i]).toStdU16String());
    LaunchRequest request = ReadLaunchArguments(arguments);
    request.startupId = qgetenv("DESKTOP_STARTUP_ID").toStdString();
    request.activationToken = qgetenv("XDG_ACTIVATION_TOKEN").toStdString();
    return request;
}

// An unset variable reads as empty, so DISPLAY=:0 alone gives ":0 " with the space kept.
QByteArray RequestedDisplay() { return qgetenv("DISPLAY") + ' ' + qgetenv("WAYLAND_DISPLAY"); }

}  // namespace orvel
