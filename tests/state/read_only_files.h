#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/history_file.h"
#include "state_test_support.h"

namespace orvel::test {

// A state file and a history file of known content in folder, before the platform's test makes
// them read-only its own way.
inline void WriteFilesToFreeze(const TempFolder& folder) {
    WriteFile(folder / "dataclc.dat", OldStateFile());
    WriteFile(folder / "orvel-history.txt", "1+1\n");
}

// Saves leave both read-only files as they are, the history load says so and still reads the
// entries, and the folder holds nothing new.
inline void ExpectReadOnlyFilesLeftAsTheyAre(const TempFolder& folder) {
    const std::string statePath = folder / "dataclc.dat";
    StateFile stateFile(statePath);
    WindowState state = DefaultState().window;
    EXPECT_FALSE(stateFile.SaveState(state, CalcSettings{}, Rect{1, 2, 3, 4}));
    const HistoryFile history(statePath, 1000);
    const LoadedHistory loaded = history.Load();
    EXPECT_TRUE(loaded.leftAsItIs);
    EXPECT_EQ(loaded.entries, std::vector<std::u16string>{u"1+1"});
    EXPECT_FALSE(history.Save({u"1+1", u"2+2"}));
    EXPECT_FALSE(history.Save({}));

    EXPECT_EQ(ReadFile(statePath), OldStateFile());
    EXPECT_EQ(ReadFile(folder / "orvel-history.txt"), "1+1\n");
    EXPECT_EQ(folder.Listing(), "dataclc.dat orvel-history.txt");
}

}  // namespace orvel::test
