#include "dialog/launch_request.h"

#include <array>
#include <string_view>

#include "orvel_version.h"

namespace orvel {
namespace {

// Qt's options that take the next argument as their value; on Windows they mean nothing and are
// passed over alike, so that a command line means the same on both.
constexpr std::array<std::u16string_view, 14> kOptionsWithValue = {
    u"platform", u"platformpluginpath", u"platformtheme", u"plugin",  u"display",         u"geometry",    u"title",
    u"name",     u"style",              u"stylesheet",    u"session", u"qwindowgeometry", u"qwindowicon", u"qwindowtitle",
};

bool TakesValue(std::u16string_view option) {
    option.remove_prefix(option.starts_with(u"--") ? 2 : 1);
    // -style=fusion carries its value.
    if (option.find(u'=') != std::u16string_view::npos) return false;
    for (const std::u16string_view withValue : kOptionsWithValue) {
        if (option == withValue) return true;
    }
    return false;
}

constexpr char kUsage[] =
    "usage: orvel [OPTIONS] [--] [EXPRESSION]\n"
    "       orvel --help | --version\n"
    "Opens the calculator window, or brings forward the one already open in this session, and\n"
    "computes EXPRESSION in it; after --, EXPRESSION may start with a minus. On Linux, Qt's own\n"
    "options, such as -platform NAME, -display DISPLAY or -style NAME, apply to the window.\n";

}  // namespace

LaunchRequest ReadLaunchArguments(std::span<const std::u16string> arguments) {
    LaunchRequest request;
    std::u16string expression;
    bool any = false;
    bool options = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::u16string& argument = arguments[i];
        if (options && argument == u"--") {
            options = false;
        } else if (options && argument.size() > 1 && argument.front() == u'-') {
            if (request.information == InformationRequest::None) {
                if (argument == u"--help") request.information = InformationRequest::Help;
                if (argument == u"--version") request.information = InformationRequest::Version;
            }
            if (TakesValue(argument)) ++i;
        } else {
            if (any) expression += u' ';
            expression += argument;
            any = true;
        }
    }
    if (any) request.expression = std::move(expression);
    return request;
}

std::string InformationText(InformationRequest request) {
    switch (request) {
    case InformationRequest::Help:
        return kUsage;
    case InformationRequest::Version:
        return "orvel " ORVEL_VERSION "\n";
    case InformationRequest::None:
        break;
    }
    return {};
}

}  // namespace orvel
