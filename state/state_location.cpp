#include "state/state_location.h"

#include <filesystem>

namespace orvel {
namespace {

bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

}  // namespace

std::string ChooseStateFolder(const std::string& exeDir, bool exeDirWritable,
                              const std::string& xdgConfigHome, const std::string& home) {
    if (IsAbsolute(exeDir) && exeDirWritable) return exeDir;
    if (IsAbsolute(xdgConfigHome)) return xdgConfigHome + "/orvel";
    if (IsAbsolute(home)) return home + "/.config/orvel";
    // Nowhere better is known: stay beside the program, where a save fails like any other.
    return exeDir;
}

std::string StateFilePath() {
    static const std::string path =
        StateFolder() + static_cast<char>(std::filesystem::path::preferred_separator) + "dataclc.dat";
    return path;
}

}  // namespace orvel
