#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace orvel {

// What a start reads of the history file.
struct LoadedHistory {
    std::vector<std::u16string> entries;  // oldest first
    // The file is there but saves leave it as it is: the user made it read-only, it cannot be read,
    // or it is larger than the most that is read, so a save could not keep all it holds.
    bool leftAsItIs = false;
};

// The recall list's file "orvel-history.txt" beside the state file (history_text.h has its form),
// and whether the user keeps it. Switched off, the file is gone and a file "orvel-history.off"
// beside it keeps that choice: the state file's record has no room for it, and a file that says
// so by being there is read with one look at the folder and cannot be damaged.
class HistoryFile {
public:
    // The history of the state file saved at statePath, of at most maxEntries entries; with an
    // empty path nothing is read or written.
    HistoryFile(const std::string& statePath, std::size_t maxEntries);

    // Whether the user keeps the history across runs (no switch-off file).
    bool IsKept() const;
    // The file's newest entries; none when it is missing or unreadable. At most
    // kMaxHistoryReadBytes of its end are read, however large it is.
    LoadedHistory Load() const;
    // Makes entries the file's entries, replacing it atomically, as the state file is replaced.
    // The lines that are no entries stay, ahead of them, so that a save never erases what a load
    // did not take. A new file is the user's alone; an old one keeps its permissions. False, with
    // the old file untouched, on any failure and when the file is left as it is.
    bool Save(const std::deque<std::u16string>& entries) const;
    // Keeping off: the switch-off file is written first, then the history file removed (unless it
    // is read-only), so that a stop between the two still leaves the history off. Keeping on: the
    // switch-off file goes.
    void SwitchOff() const;
    void SwitchOn() const;
    // Removes what saves cut short left beside either file; once at start.
    void RemoveAbandonedSaves() const;

private:
    std::string path_;
    std::string switchOffPath_;
    std::size_t maxEntries_;
};

}  // namespace orvel
