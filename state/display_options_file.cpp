/*
 * Keeps a small set of on/off options as text, with one table of names and fields driving both
 * writing and parsing. Loading turns any unreadable, oversized or unparsable file into default
 * options, so its caller sees no error, while saving reports failure. An empty path turns each
 * file operation into a no-op.
 */
#include "state/display_options_file.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "state/file_bytes.h"
#include "state/state_location.h"

namespace orvel {
namespace {

constexpr std::string_view kFileName = "orvel-display.txt";
constexpr std::string_view kFirstLine = "Orvel display options 1";
// Far more than any text this version writes: a larger file is not one of its.
constexpr std::uint64_t kMostBytes = 4096;

struct OptionLine {
    std::string_view name;
    bool DisplayOptions::*field;
};
constexpr std::array<OptionLine, 2> kLines{{
    {"group digits", &DisplayOptions::groupDigits},
    {"engineering", &DisplayOptions::engineering},
}};

// The next line of text from pos, without its line break (LF or CR LF); pos moves past it.
std::string_view NextLine(std::string_view text, std::size_t& pos) {
    // Without a line break the line runs to the end and pos lands one past the size, so callers
    // must test pos before asking for another line.
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

}  // namespace

std::string DisplayOptionsText(const DisplayOptions& options) {
    std::string text(kFirstLine);
    text += '\n';
    for (const OptionLine& line : kLines) {
        text.append(line.name).append(options.*line.field ? ": on\n" : ": off\n");
    }
    return text;
}

std::optional<DisplayOptions> ParseDisplayOptionsText(std::string_view text) {
    std::size_t pos = 0;
    if (NextLine(text, pos) != kFirstLine) return std::nullopt;
    DisplayOptions options;
    // Runs parallel to kLines, marking the options already read.
    std::array<bool, kLines.size()> seen{};
    while (pos < text.size()) {
        const std::string_view line = NextLine(text, pos);
        if (line.empty()) continue;
        const std::size_t colon = line.find(": ");
        if (colon == std::string_view::npos) return std::nullopt;
        const std::string_view value = line.substr(colon + 2);
        if (value != "on" && value != "off") return std::nullopt;
        std::size_t i = 0;
        while (i < kLines.size() && kLines[i].name != line.substr(0, colon)) ++i;
        // The bound is tested first, since an unknown name leaves i past the end of seen.
        if (i == kLines.size() || seen[i]) return std::nullopt;
        seen[i] = true;
        options.*kLines[i].field = value == "on";
    }
    return options;
}

DisplayOptionsFile::DisplayOptionsFile(const std::string& statePath) : path_(PathBeside(statePath, kFileName)) {}

DisplayOptions DisplayOptionsFile::Load() const {
    if (path_.empty()) return {};
    const std::optional<FileTail> tail = ReadFileTail(path_, kMostBytes);
    // A file over the limit yields only its last bytes, which are refused rather than parsed as if
    // complete.
    if (!tail || !tail->whole) return {};
    return ParseDisplayOptionsText(tail->bytes).value_or(DisplayOptions{});
}

bool DisplayOptionsFile::Save(const DisplayOptions& options) const {
    return !path_.empty() && ReplaceFileBytes(path_, DisplayOptionsText(options));
}

void DisplayOptionsFile::RemoveAbandonedSaves() const {
    // The qualification is needed: the bare name would find this member, which takes no argument.
    if (!path_.empty()) orvel::RemoveAbandonedSaves(path_);
}

}  // namespace orvel
