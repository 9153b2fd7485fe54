#include "dialog/product.h"

#include "orvel_version.h"

namespace orvel {

std::string VersionLine() { return std::string(kProductName) + " ver. " + ORVEL_VERSION; }

}  // namespace orvel
