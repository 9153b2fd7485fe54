#pragma once
#include <string>

namespace orvel {

// The product's name: the main window's caption, the caption of its error boxes, the About box.
inline constexpr char kProductName[] = "Orvel";

// The About box's version line: the name, "ver." and the version this build was made as.
std::string VersionLine();

}  // namespace orvel
