// The history file's text and the bounded read of its end.
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/file_bytes.h"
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

}  // namespace
}  // namespace orvel::test
