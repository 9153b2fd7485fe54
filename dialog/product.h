#pragma once
#include <string>
#include <string_view>

namespace orvel {

// The product's name: the main window's caption, the caption of its error boxes, the About box.
inline constexpr char kProductName[] = "Orvel";

// The About box's version line: pattern (the VersionLine text in the window's language, "Orvel
// ver. %s" in English) with the version this build was made as in place of its "%s".
std::string VersionLine(std::string_view pattern);

}  // namespace orvel
