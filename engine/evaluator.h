#pragma once
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "messages.h"
#include "notifier.h"
#include "request.h"
#include "settings.h"
#include "tokens.h"

namespace orvel {

// Raised when a token sequence that passed the checker cannot be reduced, or nesting runs
// deeper than the engine can take; a request reports it as Failed.
class InvalidArgument : public std::runtime_error {
public:
    InvalidArgument() : std::runtime_error(std::string(MessageText(MessageKind::Failure))) {}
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

// The evaluator's working copy: normalised, a leading '+' dropped, and a 0 put before a leading
// '-' and before a sign right after '(' so that every sign has a left operand.
std::string PrepareWorkingText(std::string_view text);

// Cuts a prepared text into operand and operator tokens with their depths; parentheses are
// dropped. Calls and constants become their value texts (a call's argument is evaluated here,
// one level deeper than `nesting`).
TokenList CutIntoTokens(EngineNotifier& notifier, const CalcSettings& settings, std::string_view workingText,
                        int nesting);

// EvaluateExpression on a text already prepared (a call's argument, cut from a prepared text,
// needs nothing more), with the count of enclosing calls, so that deep nesting ends the request
// instead of the stack.
std::string EvaluatePrepared(EngineNotifier& notifier, const CalcSettings& settings, std::string_view workingText,
                             bool topLevel, int nesting);

}  // namespace orvel
