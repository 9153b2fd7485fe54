// windows.h comes first: the other Windows headers build on it.
#include <windows.h>

#include <shlobj.h>

#include "state/state_location.h"
#include "text/wide_text_windows.h"

namespace orvel {

const char kPathSeparator = '\\';

std::string ExecutableFolder() {
    std::wstring exe(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()));
        if (length == 0) return "";
        if (length < exe.size()) {
            exe.resize(length);
            break;
        }
        exe.resize(exe.size() * 2);  // cut short: try again with more room
    }
    const auto separator = exe.find_last_of(L"\\/");
    return separator == std::wstring::npos ? "" : NarrowToUtf8(exe.substr(0, separator));
}

// The user's roaming application data, which follows the user from computer to computer.
std::string UserConfigFolder() {
    PWSTR folder = nullptr;
    std::string utf8;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder) == S_OK) utf8 = NarrowToUtf8(folder);
    CoTaskMemFree(folder);
    return utf8.empty() ? utf8 : utf8 + "\\Orvel";
}

// Windows has no cheap question for this that honours every kind of permission: try it.
bool IsFolderWritable(const std::string& folder) {
    if (folder.empty()) return false;
    const std::wstring probe =
        WidenUtf8(folder) + L"\\.orvel-write-probe-" + std::to_wstring(GetCurrentProcessId());
    const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

bool PathExists(const std::string& path) {
    return GetFileAttributesW(WidenUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace orvel
