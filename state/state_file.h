#pragma once
#include <cstdint>
#include <string>

#include "orvel/settings.h"
#include "state/state_location.h"
#include "state/window_state.h"

namespace orvel {

// The state file, with the two reserved fields it carries from load to save. It is read from
// loadPath and saved to savePath, the same path unless the program's folder cannot be written.
class StateFile {
public:
    explicit StateFile(std::string path);
    StateFile(std::string loadPath, std::string savePath);

    // Reads every field into state and settings, each as soon as it is read; false on a missing,
    // unreadable or short file (the caller then applies the defaults). The position is the stored
    // corner as it is: where the window can show whole depends on its size once it has its font.
    bool LoadState(WindowState& state, CalcSettings& settings);

    // Takes capturedWindowRect as the window rectangle and its top-left as the position, then
    // replaces the file atomically; false, with the old file untouched, on any failure. Cut short
    // at any moment, it leaves the old file or the new one.
    bool SaveState(WindowState& state, const CalcSettings& settings, const Rect& capturedWindowRect);

    // Removes what saves cut short (a crash, a kill, a power cut) left beside the saved file; the
    // window calls it once at start. A save under way in another copy keeps its new file.
    void RemoveAbandonedSaves();

    // Where the state is saved ("" when nowhere); the files kept beside it go there too.
    const std::string& savePath() const { return savePath_; }

    std::int32_t reservedInteger = 0;
    std::string reservedText;

private:
    std::string loadPath_;
    std::string savePath_;
};

}  // namespace orvel
