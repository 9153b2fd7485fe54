#include "ui/platform_choice.h"

#include <QtGlobal>

#include <cstdlib>
#include <cstring>

namespace orvel {

namespace {

constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

QByteArray PlatformToChoose(const char* platformVariable, const char* display, int argc, const char* const* argv) {
    if (IsSet(platformVariable) || !IsSet(display)) return {};
    for (int i = 1; i < argc; ++i) {
        // Qt takes options with one dash or two.
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return {};
    }
    // Qt tries the platforms in order and takes the first that starts.
    return QByteArrayLiteral("xcb;wayland");
}

bool ChoosePlatform(int argc, const char* const* argv) {
    const QByteArray platform =
        PlatformToChoose(std::getenv(kPlatformVariable), std::getenv("DISPLAY"), argc, argv);
    if (platform.isEmpty()) return false;
    qputenv(kPlatformVariable, platform);
    return true;
}

void ForgetPlatformChoice(bool chosen) {
    if (chosen) qunsetenv(kPlatformVariable);
}

}  // namespace orvel
