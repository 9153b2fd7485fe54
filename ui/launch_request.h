#pragma once
#include <QByteArray>

#include "dialog/launch_request.h"

namespace orvel {

// The request of this process's command line (in the locale's encoding) and of the launcher's
// tokens in its environment.
LaunchRequest ReadLaunchRequest(int argc, const char* const* argv);

// DISPLAY and WAYLAND_DISPLAY: the desktop this start asks for the window on.
QByteArray RequestedDisplay();

}  // namespace orvel
