// A save stopped dead after each of its steps, as a crash, a kill or the end of a session may
// stop it: the state file is the old one until the new one has replaced it, never a mix, and the
// next start removes what the stopped save left beside it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "run_program.h"
#include "state/file_bytes.h"
#include "state_test_support.h"
#include "stopped_save.h"

namespace orvel::test {
namespace {

constexpr Rect kDesktop{0, 0, 1920, 1080};

std::vector<SaveStep> StepsOfASave() {
    TempFolder folder;
    std::vector<SaveStep> steps;
    const auto record = [&steps](SaveStep step) { steps.push_back(step); };
    EXPECT_TRUE(ReplaceFileBytes(folder / "dataclc.dat", NewStateFile(), NewFileAccess::Shared, record));
    return steps;
}

struct Start {
    const char* description;
    bool oldFileExists;
};

void PrintTo(const Start& start, std::ostream* out) { *out << start.description; }

class InterruptedSaveTest : public testing::TestWithParam<Start> {};

TEST_P(InterruptedSaveTest, LeavesTheOldOrTheNewFileAndTheNextStartTidiesUp) {
    const std::vector<SaveStep> steps = StepsOfASave();
    ASSERT_GE(steps.size(), 4u);
    bool replaced = false;
    for (const SaveStep step : steps) {
        SCOPED_TRACE("stopped after step " + std::to_string(static_cast<int>(step)));
        replaced = replaced || step == SaveStep::Replaced;
        TempFolder folder;
        const std::string path = folder / "dataclc.dat";
        if (GetParam().oldFileExists) WriteFile(path, OldStateFile());

        const ProgramRun run = RunProgram(ORVEL_STOPPED_SAVE_PATH, {path, std::to_string(static_cast<int>(step))}, "");
        ASSERT_EQ(run.exitStatus, kStoppedStatus) << run.standardError;
        if (!replaced) {
            EXPECT_NE(folder.Listing().find(".new-"), std::string::npos) << "nothing left to clean up";
        }

        StateFile next(path);
        next.RemoveAbandonedSaves();
        WindowState state = DefaultState().window;
        CalcSettings settings;
        if (replaced) {
            EXPECT_EQ(ReadFile(path), NewStateFile());
        } else if (GetParam().oldFileExists) {
            EXPECT_EQ(ReadFile(path), OldStateFile());
        }
        EXPECT_EQ(next.LoadState(state, settings, kDesktop), replaced || GetParam().oldFileExists);
        EXPECT_EQ(folder.Listing(), replaced || GetParam().oldFileExists ? "dataclc.dat" : "");
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, InterruptedSaveTest,
                         testing::Values(Start{"old file", true}, Start{"first save", false}),
                         [](const auto& info) { return TestName(info.param.description); });

// Another copy of the program starting in the middle of a save leaves that save's new file alone.
TEST(RemoveAbandonedSavesTest, LeavesASaveUnderWayAlone) {
    TempFolder folder;
    const std::string path = folder / "dataclc.dat";
    WriteFile(path, OldStateFile());
    std::vector<SaveStep> steps;
    EXPECT_TRUE(ReplaceFileBytes(path, NewStateFile(), NewFileAccess::Shared, [&](SaveStep step) {
        steps.push_back(step);
        RemoveAbandonedSaves(path);
    }));
    EXPECT_EQ(steps, StepsOfASave());
    EXPECT_EQ(ReadFile(path), NewStateFile());
    EXPECT_EQ(folder.Listing(), "dataclc.dat");
}

TEST(RemoveAbandonedSavesTest, TakesOnlyTheNewFilesOfThatFile) {
    TempFolder folder;
    const std::string path = folder / "dataclc.dat";
    WriteFile(path, OldStateFile());
    for (const char* name : {"dataclc.dat.new-1234-0", "dataclc.dat.new-x", "dataclc.dat.bak", "dataclc.dat.ne",
                             "other.dat.new-1", "new-dataclc.dat"}) {
        WriteFile(folder / name, "");
    }
    RemoveAbandonedSaves(path);
    EXPECT_EQ(folder.Listing(), "dataclc.dat dataclc.dat.bak dataclc.dat.ne new-dataclc.dat other.dat.new-1");
    EXPECT_EQ(ReadFile(path), OldStateFile());
}

}  // namespace
}  // namespace orvel::test
