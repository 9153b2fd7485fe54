#pragma once
#include "orvel/notifier.h"
#include "tokens.h"

namespace orvel {

// The value of an operator applied to two operands; a division by zero warns and gives 0.
double ApplyOperator(char op, double a, double b, EngineNotifier& notifier);

// True when operands and operators alternate: an odd count with an operator at every odd place.
bool IsWellFormed(const TokenList& tokens);

// The value left after reducing the tokens, deepest and highest priority first, leftmost among
// equals. Raises InvalidArgument when the sequence cannot be reduced.
double ReduceTokens(TokenList tokens, EngineNotifier& notifier);

// The two ways ReduceTokens takes: one pass for well-formed sequences, and the literal
// rescan-and-replace for the rest. Both give the same values, warnings and failures.
double ReduceInOnePass(const TokenList& tokens, EngineNotifier& notifier);
double ReduceLiterally(TokenList tokens, EngineNotifier& notifier);

}  // namespace orvel
