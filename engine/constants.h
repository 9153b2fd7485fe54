#pragma once
#include <string>
#include <string_view>

namespace orvel {

// Value text of a named constant, or "_bad_".
std::string_view LookupConstant(std::string_view name);

}  // namespace orvel
