#pragma once
#include <string>
#include <string_view>

#include "notifier.h"
#include "settings.h"

namespace orvel {

// Value of a call such as sin(30) as a "%.15f" text, or "_bad_" for an unknown name.
std::string EvaluateFunction(EngineNotifier& notifier, const CalcSettings& settings, std::string_view callText);

// The value text of the named function at x ("%.15f"), converting angles as the settings say,
// or "_bad_" for an unknown name.
std::string ApplyFunction(const CalcSettings& settings, std::string_view name, double x);

// True for the names EvaluateFunction knows: exactly those for which it never answers "_bad_".
bool IsFunctionName(std::string_view name);

}  // namespace orvel
