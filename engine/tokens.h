#pragma once
#include <cstdint>
#include <deque>
#include <string_view>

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

}  // namespace orvel
