/*
 * Ranks a token by comparing it whole with the one-character operators; the 0 for everything else
 * also tells callers that it is no operator.
 */
#include "operators.h"

namespace orvel {

int OperatorPriority(std::string_view token) {
    if (token == "+" || token == "-") return 1;
    if (token == "*" || token == "/") return 2;
    if (token == "%" || token == "^" || token == "#") return 3;
    return 0;
}

}  // namespace orvel
