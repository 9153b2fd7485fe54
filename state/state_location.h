#pragma once
#include <string>

namespace orvel {

// Full path of "dataclc.dat": beside the executable when that folder is writable, otherwise in
// $XDG_CONFIG_HOME/orvel (~/.config/orvel). Chosen once per run.
std::string StateFilePath();

// The folder of the state file. exeDir is the executable's folder ("" when unknown); xdgConfigHome
// and home are the environment's values ("" when unset). Relative values are ignored, as the XDG
// rules ask.
std::string ChooseStateFolder(const std::string& exeDir, bool exeDirWritable,
                              const std::string& xdgConfigHome, const std::string& home);

// The file read at start, when the state is saved at savePath (StateFilePath). Until a save has
// happened there, a file beside the program stands in for it: an administrator's defaults, or a
// portable copy on a read-only medium. savedFileExists: whether savePath exists.
std::string ChooseLoadPath(const std::string& exeDir, const std::string& savePath, bool savedFileExists);

// Full path of the file read at start; chosen once per run.
std::string StateLoadPath();

// Whether this process may create files in folder.
bool IsFolderWritable(const std::string& folder);

}  // namespace orvel
