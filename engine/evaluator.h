#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "invalid_argument.h"
#include "orvel/notifier.h"
#include "orvel/request.h"
#include "orvel/settings.h"
#include "tokens.h"

namespace orvel {

// Function calls nested deeper than this fail the request instead of exhausting the stack.
inline constexpr int kMaxCallNesting = 1000;

// Text of an expression the checker accepted. topLevel: the display text, rounded and in the
// number format as settings say. Otherwise (a call's argument) the value's "%.15f" number text,
// which no display setting touches.
std::string EvaluateExpression(EngineNotifier& notifier, const CalcSettings& settings, std::string_view text,
                               bool topLevel);

// The value of an expression the checker accepted, before any display setting shapes it.
double EvaluateValue(EngineNotifier& notifier, const CalcSettings& settings, std::string_view text);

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
