#include "state/state_location.h"

#include <filesystem>

namespace orvel {
namespace {

#ifdef ORVEL_STATE_IN_CONFIG_FOLDER
constexpr StatePlace kBuildStatePlace = StatePlace::ConfigFolder;
#else
constexpr StatePlace kBuildStatePlace = StatePlace::BesideProgram;
#endif

constexpr const char* kStateFileName = "dataclc.dat";

bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

std::string InFolder(const std::string& folder) {
    return folder + static_cast<char>(std::filesystem::path::preferred_separator) + kStateFileName;
}

}  // namespace

std::string ChooseStateFolder(StatePlace place, const std::string& exeDir, bool exeDirWritable,
                              const std::string& xdgConfigHome, const std::string& home) {
    const bool besideProgram = place == StatePlace::BesideProgram;
    if (besideProgram && IsAbsolute(exeDir) && exeDirWritable) return exeDir;
    if (IsAbsolute(xdgConfigHome)) return xdgConfigHome + "/orvel";
    if (IsAbsolute(home)) return home + "/.config/orvel";
    // Nowhere better is known: stay beside the program, where a save fails like any other; an
    // installed program then keeps no state rather than write into a system folder.
    return besideProgram ? exeDir : "";
}

std::string ChooseLoadPath(StatePlace place, const std::string& besideProgram, const std::string& savePath,
                           bool savedFileExists) {
    if (place == StatePlace::ConfigFolder || savedFileExists || besideProgram.empty()) return savePath;
    return besideProgram;
}

std::string StateFilePath() {
    static const std::string path = [] {
        const std::string folder = StateFolder(kBuildStatePlace);
        // Without a folder the path stays empty, so that reading and saving fail quietly.
        return folder.empty() ? folder : InFolder(folder);
    }();
    return path;
}

std::string StateLoadPath() {
    static const std::string path = [] {
        const std::string savePath = StateFilePath();
        // The path is UTF-8, whatever the system's code page.
        const std::filesystem::path saved(std::u8string(savePath.begin(), savePath.end()));
        std::error_code error;
        const std::string exeDir = ExecutableFolder();
        return ChooseLoadPath(kBuildStatePlace, exeDir.empty() ? exeDir : InFolder(exeDir), savePath,
                              std::filesystem::exists(saved, error));
    }();
    return path;
}

}  // namespace orvel
