#pragma once
#include <string>

#include "orvel/request.h"

namespace orvel {

// The line orvel-eval prints for an outcome: the display text, or "error: " and what is wrong,
// with the hint's selection as " [start,end]".
std::string OutcomeLine(const CalculationOutcome& outcome);

}  // namespace orvel
