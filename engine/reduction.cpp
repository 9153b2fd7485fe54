/*
 * Brings a token list down to one value by applying its operators one at a time. ReduceTokens
 * picks the way: a well-formed list goes through a single pass with two stacks, anything else
 * through repeated search and replacement, which raises InvalidArgument when no step is possible.
 * Both ways compute with ApplyOperator and round each result with ThroughNumberText, so a change
 * to the order or the rounding in one must be made in the other too.
 */
#include "reduction.h"

#include <cmath>
#include <limits>
#include <vector>

#include "invalid_argument.h"
#include "orvel/messages.h"
#include "number_text.h"
#include "operators.h"
#include "powers.h"

namespace orvel {

namespace {

int Priority(const Token& token) { return token.op != 0 ? OperatorPriority(std::string_view(&token.op, 1)) : 0; }

// Which operator goes first: the deeper one, then the higher priority.
struct OperatorRank {
    std::int32_t depth;
    int priority;
    // Depth decides first: in (1+2)*3 the + at depth 1 outranks the * at depth 0 despite its lower
    // priority.
    bool operator>=(const OperatorRank& other) const {
        return depth != other.depth ? depth > other.depth : priority >= other.priority;
    }
};

}  // namespace

double ApplyOperator(char op, double a, double b, EngineNotifier& notifier) {
    switch (op) {
        case '+': return a + b;
        case '-': return a - b;
        case '*': return a * b;
        case '/':
            if (b == 0) {
                notifier.ShowWarning(std::string(MessageText(MessageKind::DivisionWarning)),
                                     std::string(MessageText(MessageKind::DivisionCaption)));
                return 0;
            }
            return a / b;
        // 200 % 10 gives 200 / 100 * 10 = 20.
        case '%': return a / 100 * b;
        case '^': return std::isnan(b) ? std::numeric_limits<double>::quiet_NaN() : IntegerPower(a, std::trunc(b));
        // 27 # 3 is the cube root of 27, which is 3. NaN is caught first because TruncateToInt32
        // would turn it into the lowest integer, which NthRoot takes as a degree.
        case '#': return std::isnan(b) ? std::numeric_limits<double>::quiet_NaN() : NthRoot(TruncateToInt32(b), a);
        default: throw InvalidArgument();
    }
}

bool IsWellFormed(const TokenList& tokens) {
    if (tokens.size() % 2 == 0) return false;
    // Even places go untested: an operator there counts as its value, 0, in both ways of reducing.
    for (std::size_t k = 1; k < tokens.size(); k += 2) {
        if (tokens[k].op == 0) return false;
    }
    return true;
}

// Needs a well-formed list, since tokens[0] and tokens[k + 1] are read unchecked. In 2+3*4 the +
// waits because * outranks it, so 3*4 = 12 is reduced first and then 2+12 = 14.
double ReduceInOnePass(const TokenList& tokens, EngineNotifier& notifier) {
    struct Pending {
        OperatorRank rank;
        char op;
    };
    std::vector<double> operands;
    std::vector<Pending> operators;
    auto reduceTop = [&] {
        // The right operand was pushed last, so it comes off first; swapping the two would break -
        // / % ^ and #.
        const double b = operands.back();
        operands.pop_back();
        const double a = operands.back();
        operands.back() = ThroughNumberText(ApplyOperator(operators.back().op, a, b, notifier));
        operators.pop_back();
    };
    operands.push_back(tokens[0].value);
    for (std::size_t k = 1; k < tokens.size(); k += 2) {
        const OperatorRank rank{tokens[k].depth, Priority(tokens[k])};
        // Everything ranked at least as high to the left goes first: left associativity.
        while (!operators.empty() && operators.back().rank >= rank) reduceTop();
        operators.push_back({rank, tokens[k].op});
        operands.push_back(tokens[k + 1].value);
    }
    while (!operators.empty()) reduceTop();
    return operands.back();
}

double ReduceLiterally(TokenList tokens, EngineNotifier& notifier) {
    while (tokens.size() > 1) {
        std::int32_t maxDepth = 0;
        for (std::size_t k = 1; k < tokens.size(); k += 2) maxDepth = std::max(maxDepth, tokens[k].depth);
        std::size_t chosen = 0;
        int best = 0;
        for (std::size_t k = 1; k < tokens.size(); k += 2) {
            const int priority = Priority(tokens[k]);
            // The strict comparison keeps the leftmost among equal priorities.
            if (tokens[k].depth == maxDepth && priority > best) {
                best = priority;
                chosen = k;
            }
        }
        // While best is 0, chosen is 0 as well and chosen - 1 would wrap around; an operator in
        // last place has no right operand.
        if (best == 0 || chosen + 1 >= tokens.size()) throw InvalidArgument();
        const double r = ApplyOperator(tokens[chosen].op, tokens[chosen - 1].value, tokens[chosen + 1].value, notifier);
        const std::int32_t depth = tokens[chosen].depth;
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(chosen - 1),
                     tokens.begin() + static_cast<std::ptrdiff_t>(chosen + 2));
        // The result stands as its "%.15f" text would read back.
        tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(chosen - 1), Token::Operand(ThroughNumberText(r), depth));
    }
    if (tokens.empty()) throw InvalidArgument();
    return tokens[0].value;
}

double ReduceTokens(TokenList tokens, EngineNotifier& notifier) {
    if (IsWellFormed(tokens)) return ReduceInOnePass(tokens, notifier);
    return ReduceLiterally(std::move(tokens), notifier);
}

}  // namespace orvel
