#include "state/history_text.h"

#include <algorithm>

#include "text/unicode_text.h"

namespace orvel {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// C0, DEL and C1: no expression holds them, and a line break among them would split the line.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool IsStorableLine(std::string_view line) {
    if (line.empty() || line.size() > kMaxHistoryLineBytes || line.starts_with(kByteOrderMark)) return false;
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        if (lead < 0x80) {
            if (IsControl(lead)) return false;
            ++i;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(line, i);
        // C1 controls are the two-byte sequences C2 80 to C2 9F.
        if (length == 0 || (lead == 0xC2 && static_cast<unsigned char>(line[i + 1]) <= 0x9F)) return false;
        i += length;
    }
    return true;
}

// UTF-8 has no form for it: written out, it would come back as another character.
bool HasUnpairedSurrogate(std::u16string_view entry) {
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const char32_t c = CharacterAt(entry, i);
        if (IsHighSurrogate(c) || IsLowSurrogate(c)) return true;
    }
    return false;
}

}  // namespace

HistoryLines SplitHistoryText(std::string_view text, bool whole, std::size_t maxEntries) {
    // The line the read began in is cut when the read is not whole; it is no entry.
    const std::size_t cutEnd = whole ? 0 : std::min(text.find('\n'), text.size());
    // From the newest line back, so that only the lines kept are converted.
    HistoryLines lines;
    std::vector<std::string_view> others;
    std::size_t entryBytes = 0;
    bool full = maxEntries == 0;
    while (!text.empty()) {
        if (text.back() == '\n') text.remove_suffix(1);
        const auto feed = text.rfind('\n');
        const std::size_t start = feed == std::string_view::npos ? 0 : feed + 1;
        const std::string_view stood = text.substr(start);
        text.remove_suffix(stood.size());
        // A byte-order mark opening the file belongs to no line.
        const std::string_view content =
            whole && start == 0 && stood.starts_with(kByteOrderMark) ? stood.substr(kByteOrderMark.size()) : stood;
        const std::string_view line = content.ends_with('\r') ? content.substr(0, content.size() - 1) : content;
        if (line.empty()) continue;
        // Once an entry does not fit, it and the older lines stay out, as HistoryText leaves them.
        const bool entry = !full && start >= cutEnd && IsStorableLine(line);
        full = full || (entry && entryBytes + line.size() + 1 > kMaxHistoryBytes);
        if (entry && !full) {
            entryBytes += line.size() + 1;
            lines.entries.push_back(Utf16FromUtf8(line));
            full = lines.entries.size() == maxEntries;
        } else {
            others.push_back(content);
        }
    }
    std::reverse(lines.entries.begin(), lines.entries.end());
    // A first line that opens with U+FEFF would read as a byte-order mark: one goes before it.
    if (!others.empty() && others.back().starts_with(kByteOrderMark)) lines.others = kByteOrderMark;
    for (auto other = others.rbegin(); other != others.rend(); ++other) lines.others.append(*other).push_back('\n');
    return lines;
}

std::string HistoryText(const std::deque<std::u16string>& entries) {
    std::vector<std::string> lines;
    std::size_t size = 0;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (HasUnpairedSurrogate(*entry)) continue;
        std::string line = Utf8FromUtf16(*entry);
        // What a load would drop is not written.
        if (!IsStorableLine(line)) continue;
        if (size + line.size() + 1 > kMaxHistoryBytes) break;
        size += line.size() + 1;
        lines.push_back(std::move(line));
    }
    std::string text;
    text.reserve(size);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) text.append(*line).push_back('\n');
    return text;
}

}  // namespace orvel
