/*
 * Answers the two options that need no window by scanning the arguments and printing to standard
 * output.
 */
#include "ui/information_options.h"

#include <cstdio>
#include <string_view>

#include "orvel_version.h"

namespace orvel {

namespace {

constexpr char kUsage[] =
    "usage: orvel [Qt options] [EXPRESSION]\n"
    "       orvel --help | --version\n"
    "Opens the calculator window, or brings forward the one already open in this session, and\n"
    "computes EXPRESSION in it. Qt's own options, such as -platform NAME, -display DISPLAY\n"
    "or -style NAME, apply to the window.\n";

}  // namespace

bool AnswerInformationOption(int argc, char** argv) {
    // Starts at 1, past the program's name. Only whole arguments match, and the first match wins:
    // "--version --help" prints the version alone.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return true;
        }
        if (arg == "--version") {
            // puts ends the line itself; fputs above does not, so kUsage carries its own newline.
            std::puts("orvel " ORVEL_VERSION);
            return true;
        }
    }
    return false;
}

}  // namespace orvel
