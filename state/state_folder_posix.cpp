#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "state/state_location.h"

namespace orvel {
namespace {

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

}  // namespace

std::string ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "" : exe.parent_path().string();
}

bool IsFolderWritable(const std::string& folder) { return access(folder.c_str(), W_OK) == 0; }

std::string StateFolder(StatePlace place) {
    const std::string exeDir = ExecutableFolder();
    return ChooseStateFolder(place, exeDir, IsFolderWritable(exeDir), EnvironmentValue("XDG_CONFIG_HOME"),
                             HomeFolder());
}

}  // namespace orvel
