#include "ui/launch_request.h"

#include <QStringList>
#include <QtGlobal>

#include <array>
#include <string_view>

namespace orvel {
namespace {

// Qt's options that take the next argument as their value.
constexpr std::array<std::string_view, 14> kOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry", "title",
    "name",     "style",              "stylesheet",    "session", "qwindowgeometry", "qwindowicon", "qwindowtitle",
};

bool TakesValue(std::string_view option) {
    option.remove_prefix(option.starts_with("--") ? 2 : 1);
    // -style=fusion carries its value.
    if (option.find('=') != std::string_view::npos) return false;
    for (const std::string_view withValue : kOptionsWithValue) {
        if (option == withValue) return true;
    }
    return false;
}

}  // namespace

std::optional<QString> ExpressionArgument(int argc, const char* const* argv) {
    QStringList words;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (options && arg == "--") {
            options = false;
        } else if (options && arg.size() > 1 && arg.front() == '-') {
            if (TakesValue(arg)) ++i;
        } else {
            words.append(QString::fromLocal8Bit(argv[i]));
        }
    }
    if (words.isEmpty()) return std::nullopt;
    return words.join(QLatin1Char(' '));
}

LaunchRequest ReadLaunchRequest(int argc, const char* const* argv) {
    return {ExpressionArgument(argc, argv), qgetenv("DESKTOP_STARTUP_ID"), qgetenv("XDG_ACTIVATION_TOKEN"),
            qgetenv("DISPLAY") + ' ' + qgetenv("WAYLAND_DISPLAY")};
}

}  // namespace orvel
