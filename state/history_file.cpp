#include "state/history_file.h"

#include <optional>

#include "state/file_bytes.h"
#include "state/history_text.h"
#include "state/state_location.h"

namespace orvel {
namespace {

constexpr std::string_view kHistoryFileName = "orvel-history.txt";
constexpr std::string_view kSwitchOffFileName = "orvel-history.off";
// What a user who finds the switch-off file reads in it.
constexpr std::string_view kSwitchOffText = "Orvel keeps no history of expressions while this file is here.\n";

}  // namespace

HistoryFile::HistoryFile(const std::string& statePath, std::size_t maxEntries)
    : path_(PathBeside(statePath, kHistoryFileName)),
      switchOffPath_(PathBeside(statePath, kSwitchOffFileName)),
      maxEntries_(maxEntries) {}

bool HistoryFile::IsKept() const { return switchOffPath_.empty() || !PathExists(switchOffPath_); }

LoadedHistory HistoryFile::Load() const {
    if (path_.empty()) return {};
    const std::optional<FileTail> file = ReadFileTail(path_, kMaxHistoryReadBytes);
    if (!file) return {{}, PathExists(path_)};
    return {ParseHistoryText(file->bytes, file->whole, maxEntries_), !file->whole || IsReadOnlyFile(path_)};
}

bool HistoryFile::Save(const std::deque<std::u16string>& entries) const {
    if (path_.empty()) return false;
    // The file as it is now, not as the start found it: the lines to keep are those it holds.
    std::string text;
    if (const std::optional<FileTail> file = ReadFileTail(path_, kMaxHistoryReadBytes)) {
        if (!file->whole) return false;
        text = SplitHistoryText(file->bytes, true, maxEntries_).others;
    } else if (PathExists(path_)) {
        return false;
    }
    text += HistoryText(entries);
    return ReplaceFileBytes(path_, text, NewFileAccess::Private);
}

void HistoryFile::SwitchOff() const {
    if (path_.empty()) return;
    if (!PathExists(switchOffPath_)) ReplaceFileBytes(switchOffPath_, kSwitchOffText);
    // A file the user made read-only stays, as saves leave it.
    if (!IsReadOnlyFile(path_)) RemoveFile(path_);
}

void HistoryFile::SwitchOn() const {
    if (!switchOffPath_.empty()) RemoveFile(switchOffPath_);
}

void HistoryFile::RemoveAbandonedSaves() const {
    if (path_.empty()) return;
    orvel::RemoveAbandonedSaves(path_);
    orvel::RemoveAbandonedSaves(switchOffPath_);
}

}  // namespace orvel
