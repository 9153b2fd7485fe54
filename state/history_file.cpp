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

HistoryFile::HistoryFile(const std::string& statePath)
    : path_(PathBeside(statePath, kHistoryFileName)), switchOffPath_(PathBeside(statePath, kSwitchOffFileName)) {}

bool HistoryFile::IsKept() const { return switchOffPath_.empty() || !PathExists(switchOffPath_); }

std::vector<std::u16string> HistoryFile::Load(std::size_t maxEntries) const {
    if (path_.empty()) return {};
    const std::optional<FileTail> tail = ReadFileTail(path_, kMaxHistoryBytes);
    if (!tail) return {};
    return ParseHistoryText(tail->bytes, tail->whole, maxEntries);
}

bool HistoryFile::Save(const std::deque<std::u16string>& entries) const {
    return !path_.empty() && ReplaceFileBytes(path_, HistoryText(entries));
}

void HistoryFile::SwitchOff() const {
    if (path_.empty()) return;
    if (!PathExists(switchOffPath_)) ReplaceFileBytes(switchOffPath_, kSwitchOffText);
    RemoveFile(path_);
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
