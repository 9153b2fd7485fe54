#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "orvel/result_display.h"

namespace orvel {

// The display options' file "orvel-display.txt" beside the state file. The state file's record
// has no room for them, and other programs may read that record as it stands.
class DisplayOptionsFile {
public:
    // The options of the state file saved at statePath; with an empty path nothing is read or
    // written.
    explicit DisplayOptionsFile(const std::string& statePath);

    // The stored options; the defaults when the file is missing, damaged or of another version.
    DisplayOptions Load() const;
    // Replaces the file atomically, as the state file is replaced; false, with the old file
    // untouched, on any failure.
    bool Save(const DisplayOptions& options) const;
    // Removes what saves cut short left beside the file; once at start.
    void RemoveAbandonedSaves() const;

private:
    std::string path_;
};

// The file's text: a first line naming it and its version, then one "name: on|off" line per
// option, so that a user who opens it can read it.
std::string DisplayOptionsText(const DisplayOptions& options);
// The options of such a text; nothing when it is not one this version writes (another first line,
// an unknown name or value, a name twice). Options without a line keep their defaults.
std::optional<DisplayOptions> ParseDisplayOptionsText(std::string_view text);

}  // namespace orvel
