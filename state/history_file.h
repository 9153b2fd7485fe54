#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace orvel {

// The recall list's file "orvel-history.txt" beside the state file (history_text.h has its form),
// and whether the user keeps it. Switched off, the file is gone and a file "orvel-history.off"
// beside it keeps that choice: the state file's record has no room for it, and a file that says
// so by being there is read with one look at the folder and cannot be damaged.
class HistoryFile {
public:
    // The history of the state file saved at statePath; with an empty path nothing is read or
    // written.
    explicit HistoryFile(const std::string& statePath);

    // Whether the user keeps the history across runs (no switch-off file).
    bool IsKept() const;
    // The newest maxEntries expressions of the file, oldest first; none when it is missing or
    // unreadable. At most kMaxHistoryBytes of its end are read, however large it is.
    std::vector<std::u16string> Load(std::size_t maxEntries) const;
    // Replaces the file atomically, as the state file is replaced; false, with the old file
    // untouched, on any failure.
    bool Save(const std::deque<std::u16string>& entries) const;
    // Keeping off: the switch-off file is written first, then the history file removed, so that a
    // stop between the two still leaves the history off. Keeping on: the switch-off file goes.
    void SwitchOff() const;
    void SwitchOn() const;
    // Removes what saves cut short left beside either file; once at start.
    void RemoveAbandonedSaves() const;

private:
    std::string path_;
    std::string switchOffPath_;
};

}  // namespace orvel
