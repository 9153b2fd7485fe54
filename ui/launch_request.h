#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

namespace orvel {

// What a start of Orvel asks for: the window, and in it the expression of the command line
// computed. The tokens are the launcher's leave to bring the window forward (empty when none).
struct LaunchRequest {
    std::optional<QString> expression;
    QByteArray startupId;        // DESKTOP_STARTUP_ID (X11 startup notification)
    QByteArray activationToken;  // XDG_ACTIVATION_TOKEN (Wayland)
    QByteArray display;          // DISPLAY and WAYLAND_DISPLAY: the desktop the window is asked on
};

// The expression of the command line: the arguments that are neither Qt options nor their
// values, joined by blanks (a shell splits "2 + 3" into three); everything after "--" counts.
// Nothing when there is none.
std::optional<QString> ExpressionArgument(int argc, const char* const* argv);

// The request of this process's command line and environment.
LaunchRequest ReadLaunchRequest(int argc, const char* const* argv);

}  // namespace orvel
