/*
 * Pins down where the program keeps its state file and which copy it reads at start. Two tables of
 * cases feed ChooseStateFolder and ChooseLoadPath, which get the facts as plain arguments, so
 * Windows and Linux paths are tried on either platform without touching a disk. The functions that
 * do ask the disk, IsFolderWritable and PathExists, are tried on a temporary folder instead. A new
 * case is one more row, whose situation text also becomes the test's name.
 */
#include <gtest/gtest.h>

#include "state/state_location.h"
#include "state_test_support.h"

namespace orvel::test {
namespace {

// One row: the facts handed to ChooseStateFolder and the folder it must return. An empty string
// stands for a folder that is not known.
struct FolderCase {
    const char* situation;
    StatePlace place;
    std::string exeDir;
    bool exeDirWritable;
    std::string configFolder;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FolderCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.situation; }

class ChooseStateFolderTest : public testing::TestWithParam<FolderCase> {};

TEST_P(ChooseStateFolderTest, PicksTheFolder) {
    const auto& c = GetParam();
    // For BesideProgram the program's folder wins if it is known and writable, then the config
    // folder, then the program's folder even if read-only: "/usr/bin", false and "" give
    // "/usr/bin". For ConfigFolder the config folder is the answer even when empty, and a writable
    // "/usr/bin" changes nothing.
    EXPECT_EQ(ChooseStateFolder(c.place, c.exeDir, c.exeDirWritable, c.configFolder), c.expected);
}

constexpr StatePlace kBeside = StatePlace::BesideProgram;
constexpr StatePlace kConfig = StatePlace::ConfigFolder;

// The same rule on every platform; the folders are given as each platform writes them.
INSTANTIATE_TEST_SUITE_P(
    Situations, ChooseStateFolderTest,
    testing::Values(
        FolderCase{"writable program folder", kBeside, "/opt/orvel", true, "/u/.config/orvel", "/opt/orvel"},
        FolderCase{"writable Windows program folder", kBeside, "D:\\Tools\\Orvel", true,
                   "C:\\Users\\u\\AppData\\Roaming\\Orvel", "D:\\Tools\\Orvel"},
        FolderCase{"read-only program folder", kBeside, "/usr/bin", false, "/u/.config/orvel", "/u/.config/orvel"},
        FolderCase{"read-only Windows program folder", kBeside, "C:\\Program Files\\Orvel", false,
                   "C:\\Users\\u\\AppData\\Roaming\\Orvel", "C:\\Users\\u\\AppData\\Roaming\\Orvel"},
        FolderCase{"program folder unknown", kBeside, "", true, "/u/.config/orvel", "/u/.config/orvel"},
        FolderCase{"nowhere else known", kBeside, "/usr/bin", false, "", "/usr/bin"},
        FolderCase{"nothing known at all", kBeside, "", false, "", ""},
        FolderCase{"installed, run as root", kConfig, "/usr/bin", true, "/root/.config/orvel", "/root/.config/orvel"},
        FolderCase{"installed on Windows", kConfig, "C:\\Program Files\\Orvel", true,
                   "C:\\Users\\u\\AppData\\Roaming\\Orvel", "C:\\Users\\u\\AppData\\Roaming\\Orvel"},
        FolderCase{"installed, nowhere else known", kConfig, "/usr/bin", true, "", ""}),
    [](const testing::TestParamInfo<FolderCase>& info) { return TestName(info.param.situation); });

// One row: besideProgram is the file next to the program, savePath the file a save would write.
// The two are equal when saving goes beside the program.
struct LoadCase {
    const char* situation;
    StatePlace place;
    std::string besideProgram;
    std::string savePath;
    bool savedFileExists;
    std::string expected;
};

void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.situation; }

class ChooseLoadPathTest : public testing::TestWithParam<LoadCase> {};

TEST_P(ChooseLoadPathTest, PicksTheFileToRead) {
    const auto& c = GetParam();
    // An existing saved file is read first. Without one, BesideProgram falls back to the file next
    // to the program, so "/usr/bin/dataclc.dat" is read though saves go to the config folder;
    // ConfigFolder stays with savePath, even if that is empty.
    EXPECT_EQ(ChooseLoadPath(c.place, c.besideProgram, c.savePath, c.savedFileExists), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Situations, ChooseLoadPathTest,
    testing::Values(
        LoadCase{"saved beside the program", kBeside, "/opt/orvel/dataclc.dat", "/opt/orvel/dataclc.dat", true,
                 "/opt/orvel/dataclc.dat"},
        LoadCase{"nothing saved yet beside the program", kBeside, "/opt/orvel/dataclc.dat",
                 "/opt/orvel/dataclc.dat", false, "/opt/orvel/dataclc.dat"},
        LoadCase{"saved in the config folder", kBeside, "/usr/bin/dataclc.dat", "/u/.config/orvel/dataclc.dat",
                 true, "/u/.config/orvel/dataclc.dat"},
        LoadCase{"read-only folder, nothing saved yet", kBeside, "/usr/bin/dataclc.dat",
                 "/u/.config/orvel/dataclc.dat", false, "/usr/bin/dataclc.dat"},
        LoadCase{"program folder unknown", kBeside, "", "/u/.config/orvel/dataclc.dat", false,
                 "/u/.config/orvel/dataclc.dat"},
        LoadCase{"installed, nothing saved yet", kConfig, "/usr/bin/dataclc.dat", "/u/.config/orvel/dataclc.dat",
                 false, "/u/.config/orvel/dataclc.dat"},
        LoadCase{"installed, nowhere known", kConfig, "/usr/bin/dataclc.dat", "", false, ""}),
    [](const testing::TestParamInfo<LoadCase>& info) { return TestName(info.param.situation); });

TEST(IsFolderWritableTest, AnswersForRealFolders) {
    TempFolder folder;
    EXPECT_TRUE(IsFolderWritable(folder.path()));
    // A folder that does not exist counts as not writable; the question must not create it or
    // throw.
    EXPECT_FALSE(IsFolderWritable(folder / "missing"));
}

TEST(PathExistsTest, AnswersForRealPaths) {
    TempFolder folder;
    WriteFile(folder / "dataclc.dat", "x");
    // Folders count as existing paths just as files do.
    EXPECT_TRUE(PathExists(folder.path()));
    EXPECT_TRUE(PathExists(folder / "dataclc.dat"));
    EXPECT_FALSE(PathExists(folder / "missing"));
}

}  // namespace
}  // namespace orvel::test
