#pragma once
#include <string>
#include <string_view>

#include "notifier.h"

namespace orvel {

// Value of a call such as sin(30) as a "%.15f" text, or "_bad_" for an unknown name.
std::string EvaluateFunction(EngineNotifier& notifier, std::string_view callText);

}  // namespace orvel
