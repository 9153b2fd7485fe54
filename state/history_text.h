#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

// The recall list's file: UTF-8 text, one expression per line, oldest first, each line ended by
// a line feed.

// The most a history file holds, and the most of one that is read: a full list of ordinary
// expressions takes a few dozen kilobytes, so the start never waits on more than a moment's read.
inline constexpr std::size_t kMaxHistoryBytes = 1 << 20;
// The longest line kept; a longer expression is recalled in its own run only.
inline constexpr std::size_t kMaxHistoryLineBytes = 1 << 16;

// The newest maxEntries expressions of a history file's text, oldest first. text is the file's
// end when whole is false, so its first line may be cut and is left out. A line that is empty,
// longer than kMaxHistoryLineBytes, not UTF-8, holding a control character or starting with
// U+FEFF is left out; a carriage return before the line feed (a file edited on Windows), a
// byte-order mark at the start and a missing last line feed are taken as a text editor leaves them.
std::vector<std::u16string> ParseHistoryText(std::string_view text, bool whole, std::size_t maxEntries);

// The text of a history file for entries, oldest first: the newest entries whose lines fit in
// kMaxHistoryBytes. An entry that cannot be read back as it is (a line break, another control
// character or an unpaired surrogate in it, a byte-order mark at its start, or a line longer than
// kMaxHistoryLineBytes) is left out.
std::string HistoryText(const std::deque<std::u16string>& entries);

}  // namespace orvel
