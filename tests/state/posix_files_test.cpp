// What only POSIX systems have: permission bits, FIFOs, file size limits and /proc.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <gtest/gtest.h>

#include "read_only_files.h"
#include "save_state_fixture.h"
#include "state/history_file.h"
#include "state/xdg_config_folder.h"
#include "state_test_support.h"

namespace orvel::test {
namespace {

// Permission checks go by the effective user, so a run through sudo counts as root.
bool RunningAsRoot() { return geteuid() == 0; }

TEST(IsFolderWritableTest, FolderWithoutWritePermissionIsNot) {
    if (RunningAsRoot()) GTEST_SKIP() << "permissions do not stop root";
    TempFolder folder;
    // The owner keeps read and search permission and loses only write, so the folder can still be
    // opened but nothing can be created in it.
    ASSERT_EQ(chmod(folder.path().c_str(), 0500), 0);
    EXPECT_FALSE(IsFolderWritable(folder.path()));
    // Passes on the real answer for this folder, so the wish for a place beside the program must
    // give way to the config folder.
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

// A relative XDG value is passed over as if it were unset: "cfg" with home "/home/u" gives
// "/home/u/.config/orvel". Only an absolute one is used, and then without ".config" in between.
INSTANTIATE_TEST_SUITE_P(Situations, XdgConfigFolderTest,
                         testing::Values(XdgCase{"XDG set", "/u/.x", "/u", "/u/.x/orvel"},
                                         XdgCase{"XDG unset", "", "/home/u", "/home/u/.config/orvel"},
                                         XdgCase{"XDG relative", "cfg", "/home/u", "/home/u/.config/orvel"},
                                         XdgCase{"home relative", "", "relative", ""},
                                         XdgCase{"nothing known", "", "", ""}),
                         [](const testing::TestParamInfo<XdgCase>& info) { return TestName(info.param.situation); });

TEST(StateFilePathTest, IsBesideThisProgramOnlyWhenItsFolderIsWritable) {
    // The link leads to the running test program itself, whose folder is the one StateFilePath has
    // to judge.
    const std::string exeDir = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    const std::string path = StateFilePath();
#ifdef ORVEL_STATE_IN_CONFIG_FOLDER
    // A constant instead of two preprocessed branches, so that both expectations below are
    // compiled in either build.
    constexpr bool kBuiltForConfigFolder = true;
#else
    constexpr bool kBuiltForConfigFolder = false;
#endif
    // The expectation follows the folder's actual permissions, so the test holds wherever the
    // program was built or installed.
    if (!kBuiltForConfigFolder && IsFolderWritable(exeDir)) {
        EXPECT_EQ(path, exeDir + "/dataclc.dat");
    } else {
        // Only the end of the path is compared, because its start depends on the environment of
        // the run.
        EXPECT_TRUE(path.ends_with("/orvel/dataclc.dat")) << path;
    }
    EXPECT_EQ(StateFilePath(), path);
}

TEST(LoadStateFifoTest, FailsOnAFifoNobodyWritesTo) {
    TempFolder folder;
    // A plain open for reading waits on a FIFO until a writer comes, so a load that opened it that
    // way would hang here instead of returning false.
    ASSERT_EQ(mkfifo((folder / "dataclc.dat").c_str(), 0600), 0);
    StateFile file(folder / "dataclc.dat");
    WindowState state;
    CalcSettings settings;
    EXPECT_FALSE(file.LoadState(state, settings, Rect{0, 0, 1920, 1080}));
}

TEST_F(SaveStateTest, CreatesAFileOnlyTheUserMayWrite) {
    const std::string path = folder_ / "config/orvel/dataclc.dat";
    StateFile nested(path);
    ASSERT_TRUE(nested.SaveState(state_, settings_, Rect{100, 200, 500, 300}));
    struct stat status;
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    // 0022 picks out the write bits of group and others, so a mode of 0644 passes as well as 0600.
    EXPECT_EQ(status.st_mode & 0022, 0u);
    ASSERT_EQ(stat((folder_ / "config/orvel").c_str(), &status), 0);
    // A folder made with the usual 0777 under umask 022 would be 0755, so this asks for more than
    // the umask gives.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

// Keeps the set-id and sticky bits with the permissions and drops the file type. EXPECT is used
// because ASSERT cannot return from a function with a result; if stat fails, the zeroed status
// makes the mode 0.
mode_t ModeOf(const std::string& path) {
    struct stat status{};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// Sets the umask for the test's length.
class Umask {
public:
    // umask sets the new mask and returns the old one, so one call does both.
    explicit Umask(mode_t mask) : saved_(umask(mask)) {}
    // The mask belongs to the whole process and would otherwise carry over into later tests.
    ~Umask() { umask(saved_); }

private:
    mode_t saved_;
};

struct ModeCase {
    const char* situation;
    std::optional<mode_t> oldMode;  // none: no file before the save
    mode_t umask;
    mode_t stateMode;    // the state file's after a save
    mode_t historyMode;  // the history file's
};

void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.situation; }

class SavedModeTest : public testing::TestWithParam<ModeCase> {};

// A save keeps the mode the user gave the file; a new state file is made as the umask says, a new
// history file for the user alone.
TEST_P(SavedModeTest, KeepsTheUsersModeOrMakesANewFileAsItShould) {
    const ModeCase& c = GetParam();
    // Set before any file exists, as a mask acts only at the moment of creation.
    const Umask mask(c.umask);
    TempFolder folder;
    const std::string statePath = folder / "dataclc.dat";
    const std::string historyPath = folder / "orvel-history.txt";
    if (c.oldMode) {
        WriteFile(statePath, OldStateFile());
        WriteFile(historyPath, "1+1\n");
        // The mode is set after the file is written, because the umask would cut it down at
        // creation: 0666 under 022 would become 0644.
        ASSERT_EQ(chmod(statePath.c_str(), *c.oldMode), 0);
        ASSERT_EQ(chmod(historyPath.c_str(), *c.oldMode), 0);
    }
    StateFile stateFile(statePath);
    WindowState state = DefaultState().window;
    ASSERT_TRUE(stateFile.SaveState(state, CalcSettings{}, Rect{1, 2, 3, 4}));
    // Takes the state file's path and keeps its own file in the same folder.
    const HistoryFile history(statePath, 1000);
    ASSERT_TRUE(history.Save({u"2+2"}));
    EXPECT_EQ(ModeOf(statePath), c.stateMode);
    EXPECT_EQ(ModeOf(historyPath), c.historyMode);
    EXPECT_EQ(folder.Listing(), "dataclc.dat orvel-history.txt");
}

// A new state file gets 0666 without the mask's bits: 0644 under 022, 0640 under 027. The history
// file is 0600 under both. Existing files are paired with masks that would have changed them, such
// as 0640 with 077, to show that the mask plays no part there.
INSTANTIATE_TEST_SUITE_P(Modes, SavedModeTest,
                         testing::Values(ModeCase{"private files", 0600, 022, 0600, 0600},
                                         ModeCase{"group may read", 0640, 077, 0640, 0640},
                                         ModeCase{"others may write", 0666, 022, 0666, 0666},
                                         ModeCase{"new files under the usual umask", std::nullopt, 022, 0644, 0600},
                                         ModeCase{"new files under a strict umask", std::nullopt, 027, 0640, 0600}),
                         [](const testing::TestParamInfo<ModeCase>& info) { return TestName(info.param.situation); });

// A file the user made read-only stays as it is, mode for mode.
TEST(ReadOnlyFileTest, IsLeftAsItIs) {
    // Root is not skipped here: the saves must refuse even where permissions would not stop the
    // write. 0555 shows that execute bits survive too.
    for (const mode_t mode : {0444, 0400, 0555}) {
        TempFolder folder;
        WriteFilesToFreeze(folder);
        for (const char* name : {"dataclc.dat", "orvel-history.txt"}) {
            ASSERT_EQ(chmod((folder / name).c_str(), mode), 0);
        }
        ExpectReadOnlyFilesLeftAsTheyAre(folder);
        EXPECT_EQ(ModeOf(folder / "dataclc.dat"), mode);
        EXPECT_EQ(ModeOf(folder / "orvel-history.txt"), mode);
    }
}

// Root saving a user's files (sudo orvel) leaves them the user's.
TEST(SavedOwnerTest, RootKeepsTheFilesOwner) {
    if (!RunningAsRoot()) GTEST_SKIP() << "only root may give a file away";
    TempFolder folder;
    const std::string historyPath = folder / "orvel-history.txt";
    WriteFile(historyPath, "1+1\n");
    // The numbers need not belong to an account. User and group differ so that a mix-up of the two
    // would show.
    ASSERT_EQ(chown(historyPath.c_str(), 4321, 4322), 0);
    ASSERT_TRUE(HistoryFile(folder / "dataclc.dat", 1000).Save({u"2+2"}));
    struct stat status{};
    ASSERT_EQ(stat(historyPath.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 4322u);
    EXPECT_EQ(ReadFile(historyPath), "2+2\n");
}

// Limits the size of files this process writes, so that the write itself fails, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Goes before the limit is lowered: by default this signal ends the process, but once it
        // is ignored the write fails with an error instead.
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        // Only the soft limit is lowered. An unprivileged process may raise that again up to the
        // hard limit, but could not undo a lowered hard limit.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // The limit is lifted before the signal gets its old handler back, so no write can meet
        // the limit with the default action in force.
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    sighandler_t oldHandler_;
};

TEST_F(SaveStateTest, FailedWriteLeavesTheOldFileByteForByte) {
    WriteFile(path_, OldStateFile());
    // Makes the record larger than the 100 bytes allowed below; a first-start record takes 40 and
    // would fit.
    file_.reservedText = std::string(1000, 'n');
    {
        // The inner scope ends the limit before the checks, as it holds for every file the process
        // writes.
        FileSizeLimit limit(100);
        EXPECT_FALSE(file_.SaveState(state_, settings_, Rect{1, 2, 3, 4}));
    }
    EXPECT_EQ(ReadFile(path_), OldStateFile());
    EXPECT_EQ(folder_.Listing(), "dataclc.dat");
}

TEST_F(SaveStateTest, FolderThatCannotBeWrittenLeavesTheOldFileByteForByte) {
    if (RunningAsRoot()) GTEST_SKIP() << "permissions do not stop root";
    WriteFile(path_, OldStateFile());
    // Stops entries from being created, renamed or removed in the folder, though not writing to
    // the file already there.
    ASSERT_EQ(chmod(folder_.path().c_str(), 0500), 0);
    EXPECT_FALSE(file_.SaveState(state_, settings_, Rect{1, 2, 3, 4}));
    // Gives write permission back, without which the file inside could not be removed from the
    // folder.
    ASSERT_EQ(chmod(folder_.path().c_str(), 0700), 0);
    EXPECT_EQ(ReadFile(path_), OldStateFile());
    EXPECT_EQ(folder_.Listing(), "dataclc.dat");
}

}  // namespace
}  // namespace orvel::test
