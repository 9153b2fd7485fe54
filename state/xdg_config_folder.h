#pragma once
#include <string>

namespace orvel {

// Orvel's folder under the XDG configuration root: $XDG_CONFIG_HOME/orvel, else ~/.config/orvel;
// "" when neither is known. Relative values are ignored, as the XDG rules ask. xdgConfigHome and
// home are the environment's values ("" when unset).
std::string XdgConfigFolder(const std::string& xdgConfigHome, const std::string& home);

}  // namespace orvel
