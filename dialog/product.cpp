/*
 * Puts the build's version in place of a pattern's first "%s"; a pattern without one is returned
 * unchanged.
 */
#include "dialog/product.h"

#include "orvel_version.h"

namespace orvel {

std::string VersionLine(std::string_view pattern) {
    std::string line(pattern);
    if (const std::size_t slot = line.find("%s"); slot != std::string::npos) line.replace(slot, 2, ORVEL_VERSION);
    return line;
}

}  // namespace orvel
