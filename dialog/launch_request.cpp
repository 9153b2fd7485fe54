/*
 * Sorts a start's arguments into an answer for the console and an expression for the window, and
 * words that answer. One pass checks each argument against "--", then the two information options,
 * then the Qt tables; what matches none of them joins the expression. The tables thus decide how
 * many arguments are skipped, and an option name that is not in them ends up in the expression.
 */
#include "dialog/launch_request.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "orvel_version.h"

namespace orvel {
namespace {

// Qt's options, with one dash or two, as Qt 6 reads them from the command line.
constexpr std::array<std::u16string_view, 16> kQtOptionsWithValue = {
    u"platform", u"platformpluginpath", u"platformtheme", u"plugin",          u"display",     u"geometry",
    u"title",    u"icon",               u"name",          u"visual",          u"style",       u"stylesheet",
    u"session",  u"qwindowgeometry",    u"qwindowicon",   u"qwindowtitle",
};
constexpr std::array<std::u16string_view, 7> kQtFlags = {
    u"reverse", u"testability", u"widgetcount", u"qdevel", u"qdebug", u"nograb", u"dograb",
};
// Those that carry their value after "=" (-style=fusion).
constexpr std::array<std::u16string_view, 3> kQtOptionsWithValueAfterEquals = {
    u"style",
    u"stylesheet",
    u"qmljsdebugger",
};

bool Holds(std::span<const std::u16string_view> names, std::u16string_view name) {
    // The comparison is exact, capitals included: "-Style" matches nothing and is read as
    // expression text.
    return std::find(names.begin(), names.end(), name) != names.end();
}

// How many arguments a Qt option at argument takes, its value included; 0 when it is none.
std::size_t QtOptionLength(std::u16string_view argument) {
    // A lone "-" is too short to be an option and stays expression text.
    if (argument.size() < 2 || argument.front() != u'-') return 0;
    argument.remove_prefix(argument.starts_with(u"--") ? 2 : 1);
    // The value is inside the same argument, so the length is 1: "-style=fusion" is cut to
    // "style", which the table holds. "-5=3" is cut to "5" and gives 0.
    if (const std::size_t equals = argument.find(u'='); equals != std::u16string_view::npos) {
        return Holds(kQtOptionsWithValueAfterEquals, argument.substr(0, equals)) ? 1 : 0;
    }
    // 2 is returned even when the option is the last argument and no value follows; the caller's
    // index then passes the end and its loop stops.
    if (Holds(kQtOptionsWithValue, argument)) return 2;
    return Holds(kQtFlags, argument) ? 1 : 0;
}

// Lines under 80 characters: a console window wraps longer ones.
constexpr char kQtSynopsis[] = "usage: orvel [QT-OPTIONS] [--] [EXPRESSION]\n";
constexpr char kSynopsis[] = "usage: orvel [--] [EXPRESSION]\n";
// Follows either synopsis directly, so its first line is indented by the width of "usage: " to
// line up with it.
constexpr char kUsage[] =
    "       orvel --help | --version\n"
    "Opens the calculator window, or brings forward the one already open in this\n"
    "session, and computes EXPRESSION in it (orvel -5+3 shows -2). An expression\n"
    "that reads as an option, such as --help, goes after --.\n";
constexpr char kQtOptionsUsage[] =
    "Qt's own options, such as -platform NAME, -display DISPLAY or -style NAME,\n"
    "apply to the window.\n";

}  // namespace

LaunchRequest ReadLaunchArguments(std::span<const std::u16string> arguments) {
    LaunchRequest request;
    std::u16string expression;
    // Set apart from expression.empty(): a single empty argument gives a present but empty
    // expression, no argument gives none.
    bool any = false;
    bool options = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::u16string& argument = arguments[i];
        if (options && argument == u"--") {
            // Only the first "--" is dropped; a second one finds options false and goes into the
            // expression.
            options = false;
        } else if (options && (argument == u"--help" || argument == u"--version")) {
            // A later --help or --version is swallowed without effect. The loop goes on, so an
            // expression beside it is still collected.
            if (request.information == InformationRequest::None) {
                request.information = argument == u"--help" ? InformationRequest::Help : InformationRequest::Version;
            }
        } else if (const std::size_t length = options ? QtOptionLength(argument) : 0; length > 0) {
            // The loop's own ++i covers the option itself: "-platform xcb" has length 2, so 1 more
            // is added to skip "xcb".
            i += length - 1;
        } else {
            if (any) expression += u' ';
            expression += argument;
            any = true;
        }
    }
    if (any) request.expression = std::move(expression);
    return request;
}

std::string InformationText(InformationRequest request, ToolkitOptions toolkit) {
    switch (request) {
    case InformationRequest::Help:
        if (toolkit == ToolkitOptions::Qt) return std::string(kQtSynopsis) + kUsage + kQtOptionsUsage;
        return std::string(kSynopsis) + kUsage;
    case InformationRequest::Version:
        // The pieces are joined at compile time, so ORVEL_VERSION must be a string literal.
        return "orvel " ORVEL_VERSION "\n";
    case InformationRequest::None:
        break;
    }
    return {};
}

}  // namespace orvel
