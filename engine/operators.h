#pragma once
#include <string_view>

namespace orvel {

// 1 for + -, 2 for * /, 3 for % ^ #, 0 for every other token.
int OperatorPriority(std::string_view token);

}  // namespace orvel
