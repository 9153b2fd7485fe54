#pragma once
#include <string>

namespace orvel {

// Full path of "dataclc.dat" in StateFolder(). Chosen once per run.
std::string StateFilePath();

// Beside the executable when that folder is writable, otherwise in $XDG_CONFIG_HOME/orvel
// (~/.config/orvel), or %APPDATA%\Orvel on Windows.
std::string StateFolder();

// The folder of the state file. exeDir is the executable's folder ("" when unknown); xdgConfigHome
// and home are the environment's values ("" when unset). Relative values are ignored, as the XDG
// rules ask.
std::string ChooseStateFolder(const std::string& exeDir, bool exeDirWritable,
                              const std::string& xdgConfigHome, const std::string& home);

// Whether this process may create files in folder.
bool IsFolderWritable(const std::string& folder);

}  // namespace orvel
