/*
 * Appends the query unescaped, so setting must not already hold one.
 */
#include "dialog/web_address.h"

#include "dialog/product.h"

namespace orvel {

std::string WebAddress(std::string_view setting) { return std::string(setting) + "?from=" + kProductName; }

}  // namespace orvel
