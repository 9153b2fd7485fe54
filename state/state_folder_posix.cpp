/*
 * Finds the program's and the user's folders on a system with /proc. The environment is asked
 * before the password database, and a folder that cannot be found comes out as an empty string.
 */
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "state/state_location.h"
#include "state/xdg_config_folder.h"

namespace orvel {
namespace {

// Unset and empty come out alike; a null pointer must not reach std::string.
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

bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

}  // namespace

const char kPathSeparator = '/';

// With "cfg" and "/home/u" the relative first value is passed over, giving /home/u/.config/orvel.
std::string XdgConfigFolder(const std::string& xdgConfigHome, const std::string& home) {
    if (IsAbsolute(xdgConfigHome)) return xdgConfigHome + "/orvel";
    if (IsAbsolute(home)) return home + "/.config/orvel";
    return "";
}

std::string ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "" : exe.parent_path().string();
}

std::string UserConfigFolder() { return XdgConfigFolder(EnvironmentValue("XDG_CONFIG_HOME"), HomeFolder()); }

// An empty folder name makes access fail, so an unknown folder counts as not writable.
bool IsFolderWritable(const std::string& folder) { return access(folder.c_str(), W_OK) == 0; }

// stat follows links, so a link to nothing counts as absent.
bool PathExists(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

}  // namespace orvel
