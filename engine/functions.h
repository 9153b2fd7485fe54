#pragma once
#include <string>
#include <string_view>

#include "orvel/notifier.h"
#include "orvel/settings.h"

namespace orvel {

// Value of a call such as sin(30) as a "%.15f" text, converting angles as the settings say, or
// "_bad_" for an unknown name. The call text is as the evaluator prepared it (sin(0-1) for a typed
// sin(-1)); nesting counts the calls around it.
std::string EvaluateFunction(EngineNotifier& notifier, const CalcSettings& settings, std::string_view callText,
                             int nesting = 0);

// True for the names EvaluateFunction knows: exactly those for which it never answers "_bad_".
bool IsFunctionName(std::string_view name);

}  // namespace orvel
