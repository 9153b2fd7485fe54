#pragma once
#include <string>
#include <string_view>

namespace orvel {

// A web address setting with the query that tells the site where the visitor came from.
std::string WebAddress(std::string_view setting);

}  // namespace orvel
