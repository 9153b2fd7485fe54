#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "notifier.h"
#include "settings.h"

namespace orvel {

// One operand or operator of a working text, with the number of parentheses around it. Only
// two things of a token's text ever matter: what ReadNumber makes of it (operators and stray
// characters read as 0) and which operator it is, so that is all a token keeps.
struct Token {
    double value = 0;
    char op = 0;  // one of + - * / % ^ #, or 0
    std::int32_t depth = 0;

    Token() = default;
    Token(std::string_view text, std::int32_t depth);
    static Token Operand(double value, std::int32_t depth);
};

// Grows in fixed blocks: long expressions never copy the list or ask the system for one huge block.
using TokenList = std::deque<Token>;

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
