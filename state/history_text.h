#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

// The recall list's file: UTF-8 text, one expression per line, oldest first, each line ended by
// a line feed.

// The most the entries of a history file take: a full list of ordinary expressions takes a few
// dozen kilobytes, so the start never waits on more than a moment's read.
inline constexpr std::size_t kMaxHistoryBytes = 1 << 20;
// The most of a history file that is read. A file Orvel wrote is within kMaxHistoryBytes; one
// joined or edited by hand may hold more, and a long line in it must not hide the lines before it.
// A larger file is read only at its end and left as it is.
inline constexpr std::size_t kMaxHistoryReadBytes = 16 << 20;
// The longest line kept; a longer expression is recalled in its own run only.
inline constexpr std::size_t kMaxHistoryLineBytes = 1 << 16;

// A history file's text as the recall list takes it: its entries, and every other line, which a
// save writes back as it stood.
struct HistoryLines {
    // The newest lines that are entries, oldest first: at most maxEntries, and the newest that fit
    // in kMaxHistoryBytes as HistoryText writes them.
    std::vector<std::u16string> entries;
    // The other lines that are not empty, each as it stood and ended by a line feed, in their
    // order: those an entry cannot hold (longer than kMaxHistoryLineBytes, not UTF-8, holding a
    // control character or starting with U+FEFF), and those older than the entries.
    std::string others;
};

// The lines of a history file's text. text is the file's end when whole is false, so its first
// line may be cut; it is no entry then. A carriage return before the line feed (a file edited on
// Windows), a byte-order mark at the start and a missing last line feed are taken as a text editor
// leaves them.
HistoryLines SplitHistoryText(std::string_view text, bool whole, std::size_t maxEntries);

// The entries alone.
inline std::vector<std::u16string> ParseHistoryText(std::string_view text, bool whole, std::size_t maxEntries) {
    return SplitHistoryText(text, whole, maxEntries).entries;
}

// The text of a history file for entries, oldest first: the newest entries whose lines fit in
// kMaxHistoryBytes. An entry that cannot be read back as it is (a line break, another control
// character or an unpaired surrogate in it, a byte-order mark at its start, or a line longer than
// kMaxHistoryLineBytes) is left out.
std::string HistoryText(const std::deque<std::u16string>& entries);

}  // namespace orvel
