#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "notifier.h"
#include "request.h"
#include "settings.h"

namespace orvel {

// Raised when a token sequence that passed the checker cannot be reduced, or nesting runs
// deeper than the engine can take; a request reports it as Failed.
class InvalidArgument : public std::runtime_error {
public:
    InvalidArgument() : std::runtime_error(kFailureText) {}
};

// Function calls nested deeper than this fail the request instead of exhausting the stack.
inline constexpr int kMaxCallNesting = 1000;

// Display text of an expression the checker accepted, rounded as settings say. topLevel also
// applies the number format.
std::string EvaluateExpression(EngineNotifier& notifier, const CalcSettings& settings, std::string_view text,
                               bool topLevel);

// 1 for + -, 2 for * /, 3 for % ^ #, 0 for every other token.
int OperatorPriority(std::string_view token);

// Position of the ')' closing the '(' at open, or -1.
std::ptrdiff_t FindClosingParen(std::string_view text, std::ptrdiff_t open);

// x to the whole power m (m already truncated toward zero).
double IntegerPower(double x, double m);

// The real root of degree n of x.
double NthRoot(std::int64_t n, double x);

}  // namespace orvel
