#pragma once
#include <string>
#include <vector>

#include "orvel/result_display.h"
#include "orvel/settings.h"

namespace orvel {

struct EvalOptions {
    CalcSettings settings;
    DisplayOptions display;
    std::vector<std::string> expressions;  // none: read standard input
    bool help = false;
    bool version = false;
};

// Parses the command line (without the program name). On bad usage returns false with a
// one-line message in error.
bool ParseEvalOptions(const std::vector<std::string>& args, EvalOptions& options, std::string& error);

extern const char kEvalUsage[];

}  // namespace orvel
