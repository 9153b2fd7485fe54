// The history file across a load and the save that follows it: no line that the load did not take
// is lost, and a file that cannot be read whole is left as it is.
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "text/unicode_text.h"
#include "state/history_file.h"
#include "state/history_text.h"
#include "state_test_support.h"

namespace orvel::test {
namespace {

// A line far longer than an entry may be, made only when the test runs.
const std::string& TenMegabyteLine() {
    static const std::string line(10'000'000, '7');
    return line;
}

struct DamagedFile {
    std::string name;
    Bytes content;
    std::vector<std::string> loaded;  // oldest first
    Bytes savedWithNewEntry;          // the file once "3+3" has joined the entries loaded
    Bytes savedCleared;               // the file once the entries are cleared
};

void PrintTo(const DamagedFile& c, std::ostream* os) { *os << c.name; }

std::vector<DamagedFile> DamagedFiles() {
    const std::string& line = TenMegabyteLine();
    return {
        {"a long line between entries", "1+1\n" + line + "\n2+2\n", {"1+1", "2+2"}, line + "\n1+1\n2+2\n3+3\n",
         line + "\n"},
        {"a long last line without a line feed", "1+1\n2+2\n" + line, {"1+1", "2+2"}, line + "\n1+1\n2+2\n3+3\n",
         line + "\n"},
        {"lines that are not text", "\xff\xfe\n1+1\r\n2\t+2\n2+2\n", {"1+1", "2+2"}, "\xff\xfe\n2\t+2\n1+1\n2+2\n3+3\n",
         "\xff\xfe\n2\t+2\n"},
        {"a clean file", "1+1\n2+2\n", {"1+1", "2+2"}, "1+1\n2+2\n3+3\n", ""},
    };
}

class DamagedHistoryFileTest : public ::testing::TestWithParam<DamagedFile> {
protected:
    TempFolder folder;
    const std::string path = folder / "orvel-history.txt";
    const HistoryFile file{folder / "dataclc.dat", 1000};
};

TEST_P(DamagedHistoryFileTest, LoadsEveryEntryAndSavesKeepEveryOtherLine) {
    const DamagedFile& c = GetParam();
    WriteFile(path, c.content);
    const LoadedHistory loaded = file.Load();
    EXPECT_FALSE(loaded.leftAsItIs);
    std::vector<std::string> entries;
    for (const std::u16string& entry : loaded.entries) entries.push_back(Utf8FromUtf16(entry));
    EXPECT_EQ(entries, c.loaded);

    std::deque<std::u16string> kept(loaded.entries.begin(), loaded.entries.end());
    kept.push_back(u"3+3");
    ASSERT_TRUE(file.Save(kept));
    EXPECT_TRUE(ReadFile(path) == c.savedWithNewEntry);
    EXPECT_EQ(file.Load().entries, std::vector<std::u16string>(kept.begin(), kept.end()));
    ASSERT_TRUE(file.Save({}));
    EXPECT_TRUE(ReadFile(path) == c.savedCleared);
    EXPECT_TRUE(file.Load().entries.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedHistoryFileTest, ::testing::ValuesIn(DamagedFiles()),
                         [](const auto& info) { return TestName(info.param.name); });

// Beyond the most that is read, the file's head is never seen: the entries at its end load, and
// saves leave the file as it is.
TEST(HistoryFileTest, AFileLargerThanIsReadIsLeftAsItIs) {
    TempFolder folder;
    const std::string path = folder / "orvel-history.txt";
    const Bytes content = "1+1\n" + std::string(kMaxHistoryReadBytes, '7') + "\n2+2\n";
    WriteFile(path, content);
    const HistoryFile file(folder / "dataclc.dat", 1000);
    const LoadedHistory loaded = file.Load();
    EXPECT_TRUE(loaded.leftAsItIs);
    EXPECT_EQ(loaded.entries, std::vector<std::u16string>{u"2+2"});
    EXPECT_FALSE(file.Save({u"2+2", u"3+3"}));
    EXPECT_FALSE(file.Save({}));
    EXPECT_TRUE(ReadFile(path) == content);
    EXPECT_EQ(folder.Listing(), "orvel-history.txt");
}

}  // namespace
}  // namespace orvel::test
