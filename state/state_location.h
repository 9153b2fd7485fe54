#pragma once
#include <string>
#include <string_view>

namespace orvel {

// Where a build keeps the state file: beside the program when its folder is writable, or always
// in the user's configuration folder (an installed program must never write into a system folder
// such as /usr/bin, even when run as root).
enum class StatePlace { BesideProgram, ConfigFolder };

// Full path of "dataclc.dat" in StateFolder() at this build's place. Chosen once per run; ""
// when no folder is known.
std::string StateFilePath();

// Full path of the file read at start; chosen once per run.
std::string StateLoadPath();

// The folder of the state file at place ("" when none may be used), by ChooseStateFolder.
std::string StateFolder(StatePlace place);

// The folder of the state file ("" when none may be used), the one rule on every platform: beside
// the executable when place allows and its folder (exeDir, "" when unknown) is writable, otherwise
// configFolder, the user's configuration folder for Orvel ("" when unknown).
std::string ChooseStateFolder(StatePlace place, const std::string& exeDir, bool exeDirWritable,
                              const std::string& configFolder);

// The file read at start, when the state is saved at savePath (StateFilePath). Until a save has
// happened there, a file beside the program stands in for it: an administrator's defaults, or a
// portable copy on a read-only medium. An installed program (StatePlace::ConfigFolder) reads only
// savePath. besideProgram: the file's path beside the executable ("" when its folder is unknown);
// savedFileExists: whether savePath exists.
std::string ChooseLoadPath(StatePlace place, const std::string& besideProgram, const std::string& savePath,
                           bool savedFileExists);

// The path of the file name in the folder of the file at path ("" when path is empty): where the
// files kept beside the state file go.
std::string PathBeside(const std::string& path, std::string_view name);

// What each platform answers for itself:
// the folder of the running executable ("" when unknown);
std::string ExecutableFolder();
// the user's configuration folder for Orvel: $XDG_CONFIG_HOME/orvel (~/.config/orvel), or
// %APPDATA%\Orvel on Windows ("" when unknown);
std::string UserConfigFolder();
// whether this process may create files in folder;
bool IsFolderWritable(const std::string& folder);
// whether something exists at path;
bool PathExists(const std::string& path);
// the separator between a folder and a name in a path.
extern const char kPathSeparator;

}  // namespace orvel
