#include <gtest/gtest.h>

#include "state/state_location.h"
#include "state_test_support.h"

namespace orvel::test {
namespace {

struct FolderCase {
    const char* situation;
    std::string exeDir;
    bool exeDirWritable;
    std::string xdgConfigHome;
    std::string home;
    std::string expected;
};

void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.situation; }

class ChooseStateFolderTest : public testing::TestWithParam<FolderCase> {};

TEST_P(ChooseStateFolderTest, PicksTheFolder) {
    const auto& c = GetParam();
    EXPECT_EQ(ChooseStateFolder(c.exeDir, c.exeDirWritable, c.xdgConfigHome, c.home), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Situations, ChooseStateFolderTest,
    testing::Values(
        FolderCase{"writable program folder", "/opt/orvel", true, "/u/.x", "/u", "/opt/orvel"},
        FolderCase{"read-only program folder", "/usr/bin", false, "/u/.x", "/u", "/u/.x/orvel"},
        FolderCase{"read-only, XDG unset", "/usr/bin", false, "", "/home/u", "/home/u/.config/orvel"},
        FolderCase{"read-only, XDG relative", "/usr/bin", false, "cfg", "/home/u", "/home/u/.config/orvel"},
        FolderCase{"program folder unknown", "", true, "", "/home/u", "/home/u/.config/orvel"},
        FolderCase{"nowhere else known", "/usr/bin", false, "", "", "/usr/bin"}),
    [](const testing::TestParamInfo<FolderCase>& info) { return TestName(info.param.situation); });

TEST(IsFolderWritableTest, AnswersForRealFolders) {
    TempFolder folder;
    EXPECT_TRUE(IsFolderWritable(folder.path()));
    EXPECT_FALSE(IsFolderWritable(folder / "missing"));
}

}  // namespace
}  // namespace orvel::test
