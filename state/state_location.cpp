#include "state/state_location.h"

namespace orvel {
namespace {

#ifdef ORVEL_STATE_IN_CONFIG_FOLDER
constexpr StatePlace kBuildStatePlace = StatePlace::ConfigFolder;
#else
constexpr StatePlace kBuildStatePlace = StatePlace::BesideProgram;
#endif

constexpr const char* kStateFileName = "dataclc.dat";

std::string InFolder(const std::string& folder) { return folder + kPathSeparator + kStateFileName; }

}  // namespace

std::string ChooseStateFolder(StatePlace place, const std::string& exeDir, bool exeDirWritable,
                              const std::string& configFolder) {
    const bool besideProgram = place == StatePlace::BesideProgram;
    if (besideProgram && !exeDir.empty() && exeDirWritable) return exeDir;
    if (!configFolder.empty()) return configFolder;
    // Nowhere better is known: stay beside the program, where a save fails like any other; an
    // installed program then keeps no state rather than write into a system folder.
    return besideProgram ? exeDir : "";
}

std::string ChooseLoadPath(StatePlace place, const std::string& besideProgram, const std::string& savePath,
                           bool savedFileExists) {
    if (place == StatePlace::ConfigFolder || savedFileExists || besideProgram.empty()) return savePath;
    return besideProgram;
}

std::string StateFolder(StatePlace place) {
    const std::string exeDir = ExecutableFolder();
    return ChooseStateFolder(place, exeDir, IsFolderWritable(exeDir), UserConfigFolder());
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
        const std::string exeDir = ExecutableFolder();
        return ChooseLoadPath(kBuildStatePlace, exeDir.empty() ? exeDir : InFolder(exeDir), savePath,
                              !savePath.empty() && PathExists(savePath));
    }();
    return path;
}

std::string PathBeside(const std::string& path, std::string_view name) {
    if (path.empty()) return path;
    const auto separator = path.find_last_of(std::string{'/', kPathSeparator});
    std::string folder = separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
    return folder.append(name);
}

}  // namespace orvel
