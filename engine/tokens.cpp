/*
 * Builds tokens from text, where a priority above 0 marks an operator, or from a computed value,
 * which leaves op at 0.
 */
#include "tokens.h"

#include "number_text.h"
#include "operators.h"

namespace orvel {

Token::Token(std::string_view text, std::int32_t tokenDepth)
    : value(ReadNumber(text)), op(OperatorPriority(text) > 0 ? text[0] : 0), depth(tokenDepth) {}

Token Token::Operand(double value, std::int32_t depth) {
    Token token;
    token.value = value;
    token.depth = depth;
    return token;
}

}  // namespace orvel
