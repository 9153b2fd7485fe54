// What only POSIX systems have: permission bits, FIFOs, file size limits and /proc.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "state/xdg_config_folder.h"
#include "state_test_support.h"

namespace orvel::test {
namespace {

bool RunningAsRoot() { return geteuid() == 0; }

TEST(IsFolderWritableTest, FolderWithoutWritePermissionIsNot) {
    if (RunningAsRoot()) GTEST_SKIP() << "permissions do not stop root";
    TempFolder folder;
    ASSERT_EQ(chmod(folder.path().c_str(), 0500), 0);
    EXPECT_FALSE(IsFolderWritable(folder.path()));
    EXPECT_EQ(ChooseStateFolder(StatePlace::BesideProgram, folder.path(), IsFolderWritable(folder.path()),
                                "/home/u/.config/orvel"),
              "/home/u/.config/orvel");
}

struct XdgCase {
    const char* situation;
    std::string xdgConfigHome;
    std::string home;
    std::string expected;
};

void PrintTo(const XdgCase& c, std::ostream* out) { *out << c.situation; }

class XdgConfigFolderTest : public testing::TestWithParam<XdgCase> {};

TEST_P(XdgConfigFolderTest, FollowsTheXdgRules) {
    const auto& c = GetParam();
    EXPECT_EQ(XdgConfigFolder(c.xdgConfigHome, c.home), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Situations, XdgConfigFolderTest,
                         testing::Values(XdgCase{"XDG set", "/u/.x", "/u", "/u/.x/orvel"},
                                         XdgCase{"XDG unset", "", "/home/u", "/home/u/.config/orvel"},
                                         XdgCase{"XDG relative", "cfg", "/home/u", "/home/u/.config/orvel"},
                                         XdgCase{"home relative", "", "relative", ""},
                                         XdgCase{"nothing known", "", "", ""}),
                         [](const testing::TestParamInfo<XdgCase>& info) { return TestName(info.param.situation); });

TEST(StateFilePathTest, IsBesideThisProgramOnlyWhenItsFolderIsWritable) {
    const std::string exeDir = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    const std::string path = StateFilePath();
#ifdef ORVEL_STATE_IN_CONFIG_FOLDER
    constexpr bool kBuiltForConfigFolder = true;
#else
    constexpr bool kBuiltForConfigFolder = false;
#endif
    if (!kBuiltForConfigFolder && IsFolderWritable(exeDir)) {
        EXPECT_EQ(path, exeDir + "/dataclc.dat");
    } else {
        EXPECT_TRUE(path.ends_with("/orvel/dataclc.dat")) << path;
    }
    EXPECT_EQ(StateFilePath(), path);
}

TEST(LoadStateFifoTest, FailsOnAFifoNobodyWritesTo) {
    TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "dataclc.dat").c_str(), 0600), 0);
    StateFile file(folder / "dataclc.dat");
    WindowState state;
    CalcSettings settings;
    EXPECT_FALSE(file.LoadState(state, settings));
}

TEST_F(SaveStateTest, CreatesAFileOnlyTheUserMayWrite) {
    const std::string path = folder_ / "config/orvel/dataclc.dat";
    StateFile nested(path);
    ASSERT_TRUE(nested.SaveState(state_, settings_, Rect{100, 200, 500, 300}));
    struct stat status;
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0022, 0u);
    ASSERT_EQ(stat((folder_ / "config/orvel").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

// Limits the size of files this process writes, so that the write itself fails, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    sighandler_t oldHandler_;
};

TEST_F(SaveStateTest, FailedWriteLeavesTheOldFileByteForByte) {
    WriteFile(path_, OldStateFile());
    file_.reservedText = std::string(1000, 'n');
    {
        FileSizeLimit limit(100);
        EXPECT_FALSE(file_.SaveState(state_, settings_, Rect{1, 2, 3, 4}));
    }
    EXPECT_EQ(ReadFile(path_), OldStateFile());
    EXPECT_EQ(folder_.Listing(), "dataclc.dat");
}

TEST_F(SaveStateTest, FolderThatCannotBeWrittenLeavesTheOldFileByteForByte) {
    if (RunningAsRoot()) GTEST_SKIP() << "permissions do not stop root";
    WriteFile(path_, OldStateFile());
    ASSERT_EQ(chmod(folder_.path().c_str(), 0500), 0);
    EXPECT_FALSE(file_.SaveState(state_, settings_, Rect{1, 2, 3, 4}));
    ASSERT_EQ(chmod(folder_.path().c_str(), 0700), 0);
    EXPECT_EQ(ReadFile(path_), OldStateFile());
    EXPECT_EQ(folder_.Listing(), "dataclc.dat");
}

}  // namespace
}  // namespace orvel::test
