// The history file's text and the bounded read of its end.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/file_bytes.h"
#include "text/unicode_text.h"
#include "state/history_text.h"
#include "state_test_support.h"

namespace orvel::test {
namespace {

TEST(ReadFileTailTest, ReadsOnlyTheEndAndSaysWhetherItIsAll) {
    TempFolder folder;
    const std::string path = folder / "tail";
    WriteFile(path, "0123456789");
    const std::optional<FileTail> end = ReadFileTail(path, 4);
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->bytes, "6789");
    EXPECT_FALSE(end->whole);
    for (const std::uint64_t most : {10u, 11u}) {
        const std::optional<FileTail> all = ReadFileTail(path, most);
        ASSERT_TRUE(all.has_value());
        EXPECT_EQ(all->bytes, "0123456789");
        EXPECT_TRUE(all->whole);
    }
    EXPECT_FALSE(ReadFileTail(folder / "missing", 4).has_value());
    EXPECT_FALSE(ReadFileTail(folder.path(), 4).has_value());
}

TEST(HistoryTextTest, AReadEndingInTheMiddleOfALineLeavesThatLineOut) {
    EXPECT_EQ(ParseHistoryText("7*8\n6*7\n2+3\n", false, 10), (std::vector<std::u16string>{u"6*7", u"2+3"}));
    EXPECT_EQ(ParseHistoryText("7*8\n6*7\n2+3\n", true, 10), (std::vector<std::u16string>{u"7*8", u"6*7", u"2+3"}));
    EXPECT_EQ(ParseHistoryText("7*8\n6*7\n2+3\n", true, 2), (std::vector<std::u16string>{u"6*7", u"2+3"}));
    EXPECT_TRUE(ParseHistoryText("6*7", false, 10).empty());
}

// What is written is read back whole: the newest entries that fit the size that is read.
TEST(HistoryTextTest, ALargeListKeepsItsNewestEntriesWithinTheSizeThatIsRead) {
    std::deque<std::u16string> entries;
    for (int i = 0; i < 1000; ++i) entries.push_back(std::u16string(1999, u'1') + static_cast<char16_t>(u'a' + i % 26));
    const std::string text = HistoryText(entries);
    EXPECT_LE(text.size(), kMaxHistoryBytes);
    const std::vector<std::u16string> back = ParseHistoryText(text, true, 1000);
    ASSERT_EQ(back.size(), kMaxHistoryBytes / 2001);
    EXPECT_EQ(back.back(), entries.back());
    EXPECT_EQ(back.front(), entries[entries.size() - back.size()]);
}

struct SplitCase {
    std::string name;
    Bytes text;
    std::size_t maxEntries;
    std::vector<std::string> entries;  // oldest first
    Bytes others;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitHistoryTextTest : public ::testing::TestWithParam<SplitCase> {};

// Every line that is not empty is an entry or one of the others, so that a save, which writes the
// others before the entries, loses none; and the file it writes splits the same way again.
TEST_P(SplitHistoryTextTest, EveryLineIsAnEntryOrKeptAmongTheOthers) {
    const SplitCase& c = GetParam();
    const HistoryLines lines = SplitHistoryText(c.text, true, c.maxEntries);
    std::vector<std::string> entries;
    for (const std::u16string& entry : lines.entries) entries.push_back(Utf8FromUtf16(entry));
    EXPECT_EQ(entries, c.entries);
    EXPECT_EQ(lines.others, c.others);

    const std::string saved =
        lines.others + HistoryText(std::deque<std::u16string>(lines.entries.begin(), lines.entries.end()));
    const HistoryLines again = SplitHistoryText(saved, true, c.maxEntries);
    EXPECT_EQ(again.entries, lines.entries);
    EXPECT_EQ(again.others, lines.others);
}

const std::string kTooLong(kMaxHistoryLineBytes + 1, '7');
// Entries that fill the room that is read to the byte: the line before them is kept among the
// others, and so is an entry older than that, though it would fit.
SplitCase FullRoom() {
    SplitCase c{"an entry that does not fit ends the entries", "5\n1+1\n", 1000, {}, "5\n1+1\n"};
    std::size_t room = kMaxHistoryBytes - 2;
    while (room > 0) {
        const std::size_t size = std::min(room, kMaxHistoryLineBytes + 1);
        c.entries.push_back(std::string(size - 1, '9'));
        c.text.append(c.entries.back()).push_back('\n');
        room -= size;
    }
    c.entries.push_back("6");
    c.text.append("6\n");
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SplitHistoryTextTest,
    ::testing::Values(
        SplitCase{"a clean file is all entries", "1+1\n2+2\n", 10, {"1+1", "2+2"}, ""},
        SplitCase{"a long line between entries", "1+1\n" + kTooLong + "\n2+2\n", 10, {"1+1", "2+2"}, kTooLong + "\n"},
        SplitCase{"a long last line without a line feed", "1+1\n2+2\n" + kTooLong, 10, {"1+1", "2+2"},
                  kTooLong + "\n"},
        SplitCase{"lines that are not text keep their bytes, carriage return and all",
                  "1+1\r\n2\x1b+2\r\n\xff\xfe\n\n3+3\r\n", 10, {"1+1", "3+3"}, "2\x1b+2\r\n\xff\xfe\n"},
        SplitCase{"a byte-order mark opens the file, and a line that starts with U+FEFF stays that line",
                  "\xEF\xBB\xBF" "1+1\n\xEF\xBB\xBF" "2+2\n", 10, {"1+1"}, "\xEF\xBB\xBF\xEF\xBB\xBF" "2+2\n"},
        SplitCase{"lines older than the newest entries", "1\n\x01\n2\n3\n4\n", 2, {"3", "4"}, "1\n\x01\n2\n"},
        FullRoom()),
    [](const auto& info) { return TestName(info.param.name); });

}  // namespace
}  // namespace orvel::test
