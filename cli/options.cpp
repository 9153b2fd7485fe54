/*
 * Turns the argument list into an EvalOptions, stopping at the first bad argument with a message
 * in error. ParseEvalOptions walks the arguments once, handles the plain flags itself and passes
 * options that take a value to ParseValue, which checks the value and stores it. Fields set before
 * a failure stay set, so the result is complete only when true is returned.
 */
#include "options.h"

#include <array>
#include <tuple>
#include <utility>

namespace orvel {

const char kEvalUsage[] =
    "usage: orvel-eval [--angles degrees|radians] [--round auto|0..9]\n"
    "                  [--format decimal|octal|hex|exponent|engineering] [--group]\n"
    "                  [EXPRESSION ...]\n"
    "       orvel-eval --help | --version\n"
    "Evaluates each EXPRESSION, or each line of standard input when none is given, and prints\n"
    "one line per expression: its value, or 'error: ' and what is wrong.\n";

namespace {

// The caller must have checked name already: anything but --angles and --round is read here as
// --format.
bool ParseValue(const std::string& name, const std::string& value, CalcSettings& settings, DisplayOptions& display) {
    if (name == "--angles") {
        if (value != "degrees" && value != "radians") return false;
        settings.degrees = value == "degrees";
        return true;
    }
    if (name == "--round") {
        if (value == "auto") {
            settings.roundingDigits = -1;
            return true;
        }
        // One character only, so "10" and "-1" are refused, while "7" gives '7' - '0' = 7.
        if (value.size() != 1 || value[0] < '0' || value[0] > '9') return false;
        settings.roundingDigits = value[0] - '0';
        return true;
    }
    // Engineering is the Exponent format shown with exponents in steps of three.
    constexpr std::array<std::tuple<const char*, NumberFormat, bool>, 5> kFormats{{
        {"decimal", Decimal, false}, {"octal", Octal, false}, {"hex", Hex, false}, {"exponent", Exponent, false},
        {"engineering", Exponent, true}}};
    for (const auto& [formatName, format, engineering] : kFormats) {
        if (value == formatName) {
            settings.numberFormat = format;
            // Set for each format, so a later --format exponent undoes an earlier --format
            // engineering.
            display.engineering = engineering;
            return true;
        }
    }
    return false;
}

}  // namespace

bool ParseEvalOptions(const std::vector<std::string>& args, EvalOptions& options, std::string& error) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A single dash makes no option, so -5+3 is an expression; one that starts with two dashes
        // must follow a bare "--".
        if (optionsEnded || !arg.starts_with("--")) {
            options.expressions.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help") {
            options.help = true;
            continue;
        }
        if (arg == "--version") {
            options.version = true;
            continue;
        }
        if (arg == "--group") {
            options.display.groupDigits = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        if (name != "--angles" && name != "--round" && name != "--format") {
            error = "unknown option '" + arg + "' (see --help)";
            return false;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is taken whatever it looks like, and ++i keeps the loop from
            // reading it again: --angles --help reports the bad value '--help'.
            value = args[++i];
        } else {
            error = "option '" + name + "' needs a value (see --help)";
            return false;
        }
        if (!ParseValue(name, value, options.settings, options.display)) {
            error = "bad value '" + value + "' for " + name + " (see --help)";
            return false;
        }
    }
    return true;
}

}  // namespace orvel
