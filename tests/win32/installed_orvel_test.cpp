// The installed Orvel, started as the Start menu starts it: the shortcut's target runs, and keeps
// its state in %APPDATA%\Orvel, never beside itself in Program Files.
// Run by installer_test.sh after a silent install, with the shortcut's path in ORVEL_SHORTCUT.
#include <windows.h>

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "orvel_process.h"
#include "win32/resource_ids.h"

namespace orvel::test {
namespace {

namespace fs = std::filesystem;

// Reads the path a .lnk file points to, and returns an empty string when any step fails, which the
// test asserts against. Both interfaces belong to one shell link object: IPersistFile loads the
// file into it, then IShellLinkW gives the path. They are released before CoUninitialize ends COM
// on this thread.
std::wstring ShortcutTarget(const std::wstring& shortcut) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::wstring target;
    IShellLinkW* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            wchar_t path[MAX_PATH] = {};
            if (SUCCEEDED(file->Load(shortcut.c_str(), STGM_READ)) &&
                SUCCEEDED(link->GetPath(path, MAX_PATH, nullptr, 0))) {
                target = path;
            }
            file->Release();
        }
        link->Release();
    }
    CoUninitialize();
    return target;
}

fs::path RoamingAppData() {
    PWSTR folder = nullptr;
    fs::path path;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder) == S_OK) path = folder;
    // The buffer has to be freed whether or not the call succeeded; freeing null does nothing.
    CoTaskMemFree(folder);
    return path;
}

TEST(InstalledOrvelTest, StartsFromTheShortcutAndKeepsItsStateInAppData) {
    const wchar_t* shortcut = _wgetenv(L"ORVEL_SHORTCUT");
    // Stops the test here, since the std::wstring made from the pointer below must not get null.
    ASSERT_NE(shortcut, nullptr) << "ORVEL_SHORTCUT names the Start-menu shortcut";
    const std::wstring target = ShortcutTarget(shortcut);
    ASSERT_FALSE(target.empty()) << "the shortcut has no target";
    const fs::path installed(target);
    EXPECT_EQ(installed.filename(), L"orvel.exe");

    const fs::path state = RoamingAppData() / L"Orvel" / L"dataclc.dat";
    // A file left by an earlier run would satisfy the check at the end. Removing one that does not
    // exist is no error.
    fs::remove(state);
    OrvelProcess orvel(target);
    orvel.SetText(IDC_EXPRESSION, L"6*7");
    orvel.Click(IDC_RESULT_BUTTON);
    EXPECT_EQ(orvel.Text(IDC_RESULT_BOX), L"42");
    EXPECT_EQ(orvel.Close(), 0u);
    // Looked for only after Close has seen the process end, as the state is written on the way
    // out.
    EXPECT_TRUE(fs::is_regular_file(state));
    EXPECT_FALSE(fs::exists(installed.parent_path() / L"dataclc.dat"));
}

}  // namespace
}  // namespace orvel::test
