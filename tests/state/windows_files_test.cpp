// What only Windows has: UTF-16 file names, the module's own path, files held without sharing, the
// read-only attribute and access lists.
#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <sddl.h>

#include <filesystem>
#include <string>
#include <gtest/gtest.h>

#include "read_only_files.h"
#include "save_state_fixture.h"
#include "state/history_file.h"
#include "text/wide_text_windows.h"

namespace orvel::test {
namespace {

TEST(StateFilePathTest, IsBesideThisProgramOnlyWhenItsFolderIsWritable) {
    wchar_t exe[MAX_PATH];
    ASSERT_GT(GetModuleFileNameW(nullptr, exe, MAX_PATH), 0u);
    const std::string exeDir = NarrowToUtf8(std::filesystem::path(exe).parent_path().wstring());
    const std::string path = StateFilePath();
    if (IsFolderWritable(exeDir)) {
        EXPECT_EQ(path, exeDir + "\\dataclc.dat");
    } else {
        EXPECT_TRUE(path.ends_with("\\Orvel\\dataclc.dat")) << path;
    }
    EXPECT_EQ(StateFilePath(), path);
}

TEST_F(SaveStateTest, NamesTheFileInUtf16) {
    const std::string path = folder_ / "Z\xc3\xbcrich \xe2\x82\xac/dataclc.dat";
    StateFile file(path);
    ASSERT_TRUE(file.SaveState(state_, settings_, Rect{100, 200, 500, 300}));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(folder_.path()) / L"Z\u00fcrich \u20ac" /
                                                 L"dataclc.dat"));
    StateFile again(path);
    WindowState state;
    EXPECT_TRUE(again.LoadState(state, settings_));
    EXPECT_EQ(state.position.x, 100);
}

// Another program holds the old file open and lets nobody replace it: the save fails at its last
// step, and neither the old file nor the new one is left changed or lying about.
TEST_F(SaveStateTest, FileHeldByAnotherProgramLeavesTheOldFileByteForByte) {
    WriteFile(path_, OldStateFile());
    const HANDLE held = CreateFileW(WidenUtf8(path_).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(file_.SaveState(state_, settings_, Rect{1, 2, 3, 4}));
    CloseHandle(held);
    EXPECT_EQ(ReadFile(path_), OldStateFile());
    EXPECT_EQ(folder_.Listing(), "dataclc.dat");
}

// The read-only attribute freezes a file, and stays on it.
TEST(ReadOnlyFileTest, IsLeftAsItIs) {
    TempFolder folder;
    WriteFilesToFreeze(folder);
    for (const char* name : {"dataclc.dat", "orvel-history.txt"}) {
        ASSERT_TRUE(SetFileAttributesW(WidenUtf8(folder / name).c_str(), FILE_ATTRIBUTE_READONLY));
    }
    ExpectReadOnlyFilesLeftAsTheyAre(folder);
    for (const char* name : {"dataclc.dat", "orvel-history.txt"}) {
        const std::wstring path = WidenUtf8(folder / name);
        EXPECT_TRUE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY);
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

// The file's access list in SDDL form ("" when it cannot be read).
std::wstring AccessList(const std::string& path) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(WidenUtf8(path).c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                              nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
        return L"";
    }
    wchar_t* text = nullptr;
    std::wstring list;
    if (ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION,
                                                             &text, nullptr)) {
        list = text;
        LocalFree(text);
    }
    LocalFree(descriptor);
    return list;
}

// A file the user closed to others, or opened to them, keeps that list when a save replaces it.
TEST(SavedAccessListTest, ASaveKeepsTheFilesOwnAccessList) {
    for (const wchar_t* sddl : {L"D:P(A;;FA;;;WD)", L"D:P(A;;FA;;;BA)(A;;FR;;;WD)"}) {
        TempFolder folder;
        const std::string statePath = folder / "dataclc.dat";
        const std::string historyPath = folder / "orvel-history.txt";
        WriteFile(statePath, OldStateFile());
        WriteFile(historyPath, "1+1\n");
        PSECURITY_DESCRIPTOR wanted = nullptr;
        ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &wanted, nullptr));
        BOOL present = FALSE;
        BOOL defaulted = FALSE;
        PACL list = nullptr;
        ASSERT_TRUE(GetSecurityDescriptorDacl(wanted, &present, &list, &defaulted));
        for (const std::string& path : {statePath, historyPath}) {
            ASSERT_EQ(SetNamedSecurityInfoW(WidenUtf8(path).data(), SE_FILE_OBJECT,
                                            DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr,
                                            nullptr, list, nullptr),
                      static_cast<DWORD>(ERROR_SUCCESS));
        }
        LocalFree(wanted);
        const std::wstring before = AccessList(historyPath);
        // Wine keeps a list only where the Linux file system keeps extended attributes for it.
        if (before != sddl) GTEST_SKIP() << "this file system keeps no access list of its own";

        StateFile stateFile(statePath);
        WindowState state = DefaultState().window;
        ASSERT_TRUE(stateFile.SaveState(state, CalcSettings{}, Rect{1, 2, 3, 4}));
        ASSERT_TRUE(HistoryFile(statePath, 1000).Save({u"2+2"}));
        EXPECT_EQ(ReadFile(historyPath), "2+2\n");
        EXPECT_EQ(AccessList(statePath), before);
        EXPECT_EQ(AccessList(historyPath), before);
    }
}

}  // namespace
}  // namespace orvel::test
