#pragma once
#include <QByteArray>

#include <cstdint>
#include <optional>

class QWidget;

namespace orvel {

// Brings window forward, out of the taskbar if it was minimised, and makes it the active window
// on the leave a launcher gave a new start of the program: its X11 startup id or its Wayland
// activation token (either may be empty). Desktops that prevent focus stealing let a window come
// forward with that leave, as for a program that has just started.
void BringForward(QWidget& window, const QByteArray& startupId, const QByteArray& activationToken);

// The X server time a startup id carries after "_TIME", as launchers write it.
std::optional<std::uint32_t> StartupTime(const QByteArray& startupId);

}  // namespace orvel
