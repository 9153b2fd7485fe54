#include "state/state_location.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace orvel {
namespace {

#ifdef ORVEL_STATE_IN_CONFIG_FOLDER
constexpr StatePlace kBuildStatePlace = StatePlace::ConfigFolder;
#else
constexpr StatePlace kBuildStatePlace = StatePlace::BesideProgram;
#endif

constexpr const char* kStateFileName = "dataclc.dat";

bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeFolder() {
    std::string home = EnvironmentValue("HOME");
    if (home.empty()) {
        if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) home = entry->pw_dir;
    }
    return home;
}

std::string ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "" : exe.parent_path().string();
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

std::string ChooseLoadPath(StatePlace place, const std::string& exeDir, const std::string& savePath,
                           bool savedFileExists) {
    if (place == StatePlace::ConfigFolder || savedFileExists || !IsAbsolute(exeDir)) return savePath;
    return exeDir + "/" + kStateFileName;
}

bool IsFolderWritable(const std::string& folder) { return access(folder.c_str(), W_OK) == 0; }

std::string StateFilePath() {
    static const std::string path = [] {
        const std::string exeDir = ExecutableFolder();
        const std::string folder = ChooseStateFolder(kBuildStatePlace, exeDir, IsFolderWritable(exeDir),
                                                     EnvironmentValue("XDG_CONFIG_HOME"), HomeFolder());
        // Without a folder the path stays empty, so that reading and saving fail quietly.
        return folder.empty() ? folder : folder + "/" + kStateFileName;
    }();
    return path;
}

std::string StateLoadPath() {
    static const std::string path = [] {
        const std::string savePath = StateFilePath();
        std::error_code error;
        return ChooseLoadPath(kBuildStatePlace, ExecutableFolder(), savePath,
                              std::filesystem::exists(savePath, error));
    }();
    return path;
}

}  // namespace orvel
