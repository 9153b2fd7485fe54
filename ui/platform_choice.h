#pragma once
#include <QByteArray>

namespace orvel {

// The Qt platform to ask for when the user chose none (no QT_QPA_PLATFORM, no -platform
// argument) and an X display is reachable: X11 first, even in a Wayland session, because only
// there can the window stay above others and come back where it was. Wayland stays the
// fallback. Empty when Qt's own choice stands.
QByteArray PlatformToChoose(const char* platformVariable, const char* display, int argc, const char* const* argv);

// Sets QT_QPA_PLATFORM for the application's start from the process's environment and arguments;
// true when it did, so that the caller can take it back once the application runs.
bool ChoosePlatform(int argc, const char* const* argv);

// Takes back what ChoosePlatform set: programs the window opens choose their own platform.
void ForgetPlatformChoice(bool chosen);

}  // namespace orvel
