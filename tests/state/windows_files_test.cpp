// What only Windows has: UTF-16 file names, the module's own path and files held without sharing.
#include <windows.h>

#include <filesystem>
#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "state/wide_text_windows.h"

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

}  // namespace
}  // namespace orvel::test
