// The recall list across runs: saved beside the state file at close, brought back at start,
// cleared, switched off, and any file at its place taken or ignored without harm.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/expression_history.h"
#include "dialog/menu_commands.h"
#include "text/unicode_text.h"
#include "state/history_text.h"
#include "window_logic_test_support.h"

namespace orvel::test {
namespace {

using namespace std::string_literals;

class HistoryTest : public WindowLogicTest {
protected:
    void Compute(WindowLogic& window, const std::string& expression) {
        view.Type(Utf16FromUtf8(expression));
        window.OnResultCommand();
    }

    // Closes the window and starts it again, as a new run.
    WindowLogic& Restart() {
        logic->OnClose();
        view = RecordingView();
        return Start();
    }

    // What Up brings back, newest first, until the box stays as it was; the box is emptied first.
    std::vector<std::string> Recalled(WindowLogic& window) {
        window.OnEscape();
        std::vector<std::string> texts;
        for (std::size_t i = 0; i <= ExpressionHistory::kMaxEntries; ++i) {
            const std::u16string before = view.expression;
            window.OnRecallPrevious();
            if (view.expression == before) break;
            texts.push_back(Utf8FromUtf16(view.expression));
        }
        window.OnEscape();
        return texts;
    }

    bool KeepHistoryChecked() const { return view.checks.at(kKeepHistoryCommand); }

    const std::string historyPath = folder / "orvel-history.txt";
    const std::string switchOffPath = folder / "orvel-history.off";
};

TEST_F(HistoryTest, ARestartBringsBackTheComputedExpressionsNewestFirst) {
    WindowLogic& window = Start();
    EXPECT_TRUE(KeepHistoryChecked());
    Compute(window, "6*7");
    Compute(window, "2+3");
    WindowLogic& restarted = Restart();
    EXPECT_EQ(ReadFile(historyPath), "6*7\n2+3\n");
    restarted.OnRecallPrevious();
    EXPECT_EQ(view.expression, u"2+3");
    restarted.OnRecallPrevious();
    EXPECT_EQ(view.expression, u"6*7");
    restarted.OnRecallNext();
    restarted.OnRecallNext();
    EXPECT_EQ(view.expression, u"");

    // This run's expressions follow the earlier ones; the state file keeps its bytes.
    Compute(restarted, "2^10");
    Restart();
    EXPECT_EQ(ReadFile(historyPath), "6*7\n2+3\n2^10\n");
    EXPECT_EQ(ReadFile(statePath).size(), 40u);
}

TEST_F(HistoryTest, AFullListStaysAtTheNewestThousandAcrossRestarts) {
    WindowLogic& window = Start();
    for (std::size_t i = 1; i <= ExpressionHistory::kMaxEntries; ++i) Compute(window, std::to_string(i));
    WindowLogic& restarted = Restart();
    Compute(restarted, "new");
    const std::vector<std::string> recalled = Recalled(Restart());
    ASSERT_EQ(recalled.size(), ExpressionHistory::kMaxEntries);
    EXPECT_EQ(recalled.front(), "new");
    EXPECT_EQ(recalled.back(), "2");
}

TEST_F(HistoryTest, ClearEmptiesTheListAndTheFileAtOnce) {
    WindowLogic& window = Start();
    Compute(window, "6*7");
    window.OnClose();
    Compute(window, "2+3");
    Prepare(u"1+");
    window.OnCommand(kClearHistoryCommand);
    EXPECT_EQ(ReadFile(historyPath), "");
    EXPECT_EQ(view.expression, u"1+");  // the box keeps what is typed
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(Recalled(window).empty());
    EXPECT_TRUE(Recalled(Restart()).empty());
}

TEST_F(HistoryTest, KeepHistoryOffRemovesTheFileWritesNothingAndLasts) {
    WindowLogic& window = Start();
    Compute(window, "6*7");
    window.OnClose();
    ASSERT_TRUE(std::filesystem::exists(historyPath));

    window.OnCommand(kKeepHistoryCommand);
    EXPECT_FALSE(KeepHistoryChecked());
    EXPECT_FALSE(window.keepsHistory());
    EXPECT_FALSE(std::filesystem::exists(historyPath));
    Compute(window, "2+3");
    EXPECT_EQ(Recalled(window), (std::vector<std::string>{"2+3", "6*7"}));  // this run still recalls
    window.OnCommand(kClearHistoryCommand);
    EXPECT_FALSE(std::filesystem::exists(historyPath));

    WindowLogic& restarted = Restart();
    EXPECT_FALSE(KeepHistoryChecked());
    EXPECT_FALSE(std::filesystem::exists(historyPath));
    EXPECT_TRUE(Recalled(restarted).empty());
    Compute(restarted, "1+1");
    restarted.OnClose();
    EXPECT_FALSE(std::filesystem::exists(historyPath));

    // Kept again: this run's list is saved at close.
    restarted.OnCommand(kKeepHistoryCommand);
    EXPECT_TRUE(KeepHistoryChecked());
    WindowLogic& again = Restart();
    EXPECT_TRUE(KeepHistoryChecked());
    EXPECT_EQ(Recalled(again), std::vector<std::string>{"1+1"});
    EXPECT_EQ(folder.Listing(), "dataclc.dat orvel-history.txt");
}

TEST_F(HistoryTest, ASwitchOffStoppedBeforeTheFileWentIsFinishedAtStart) {
    WriteFile(historyPath, "6*7\n");
    WriteFile(switchOffPath, "");
    WindowLogic& window = Start();
    EXPECT_FALSE(KeepHistoryChecked());
    EXPECT_TRUE(Recalled(window).empty());
    EXPECT_FALSE(std::filesystem::exists(historyPath));
}

TEST_F(HistoryTest, WhatStoppedSavesLeftIsRemovedAtStart) {
    WriteFile(historyPath, "6*7\n");
    WriteFile(historyPath + ".new-Ab12Cd", "2+");
    WriteFile(switchOffPath + ".new-Ef34Gh", "");
    WindowLogic& window = Start();
    EXPECT_EQ(folder.Listing(), "orvel-history.txt");
    EXPECT_EQ(Recalled(window), std::vector<std::string>{"6*7"});
}

TEST_F(HistoryTest, AnUnwritableHistoryClosesQuietlyAndKeepsTheState) {
    std::filesystem::create_directory(historyPath);
    WindowLogic& window = Start();
    Compute(window, "6*7");
    window.OnCommand(kClearHistoryCommand);
    window.OnClose();
    EXPECT_TRUE(view.boxes.empty());
    EXPECT_TRUE(std::filesystem::is_directory(historyPath));
    EXPECT_EQ(ReadFile(statePath).size(), 40u);
}

// Entries that a line cannot hold as they are stay for this run's Up and Down only.
TEST_F(HistoryTest, EntriesThatNoLineHoldsAreNotSaved) {
    WindowLogic& window = Start();
    const std::u16string unpaired{u'1', u'+', static_cast<char16_t>(0xD800)};
    for (const std::u16string& entry : {std::u16string(u"6*7"), std::u16string(u"2+\r\n3"), std::u16string(u"1\t+1"),
                                        unpaired, std::u16string(kMaxHistoryLineBytes + 1, u'1'),
                                        std::u16string(u"2+\u00e9\U0001F600")}) {
        view.Type(entry);
        window.OnResultCommand();
    }
    Restart();
    EXPECT_EQ(ReadFile(historyPath), "6*7\n2+\xC3\xA9\xF0\x9F\x98\x80\n");
}

// A repeat takes one place, as in a shell, however it comes: typed, summoned, recalled, or the
// same as the newest entry of an earlier run or of a file edited by hand.
TEST_F(HistoryTest, ARepeatTakesOnePlace) {
    WriteFile(historyPath, "6*7\n6*7\n1+1\n2+3\n2+3\n1+1\n");
    WindowLogic& window = Start();
    EXPECT_EQ(Recalled(window), (std::vector<std::string>{"1+1", "2+3", "1+1", "6*7"}));
    for (int i = 0; i < 10; ++i) Compute(window, "1+1");
    for (int i = 0; i < 10; ++i) window.OnSummon(u"4*4");
    for (int i = 0; i < 10; ++i) {
        window.OnRecallPrevious();
        window.OnResultCommand();
    }
    EXPECT_EQ(view.result, u"16");
    EXPECT_EQ(Recalled(window), (std::vector<std::string>{"4*4", "1+1", "2+3", "1+1", "6*7"}));
    WindowLogic& restarted = Restart();
    Compute(restarted, "4*4");
    EXPECT_EQ(Recalled(restarted), (std::vector<std::string>{"4*4", "1+1", "2+3", "1+1", "6*7"}));
    Restart();
    EXPECT_EQ(ReadFile(historyPath), "6*7\n1+1\n2+3\n1+1\n4*4\n");
}

// A line far longer than an entry may be, made only when the test runs.
const std::string& TenMegabyteLine() {
    static const std::string line(10'000'000, '7');
    return line;
}

struct DamagedFile {
    std::string name;
    std::string before;  // around the long line
    std::string after;
};

void PrintTo(const DamagedFile& c, std::ostream* os) { *os << c.name; }

class DamagedHistoryTest : public HistoryTest, public ::testing::WithParamInterface<DamagedFile> {};

// The lines around a line no entry can hold load, and no close or Clear history loses that line.
TEST_P(DamagedHistoryTest, KeepsEveryLineAcrossCloses) {
    WriteFile(historyPath, GetParam().before + TenMegabyteLine() + GetParam().after);
    WindowLogic& window = Start();
    EXPECT_EQ(view.result, u"");
    EXPECT_EQ(Recalled(window), (std::vector<std::string>{"2+2", "1+1"}));
    Compute(window, "3+3");
    WindowLogic& restarted = Restart();
    EXPECT_EQ(Recalled(restarted), (std::vector<std::string>{"3+3", "2+2", "1+1"}));
    EXPECT_TRUE(ReadFile(historyPath) == TenMegabyteLine() + "\n1+1\n2+2\n3+3\n");
    restarted.OnCommand(kClearHistoryCommand);
    EXPECT_TRUE(Recalled(Restart()).empty());
    EXPECT_TRUE(ReadFile(historyPath) == TenMegabyteLine() + "\n");
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedHistoryTest,
                         ::testing::Values(DamagedFile{"a long line between entries", "1+1\n", "\n2+2\n"},
                                           DamagedFile{"a long last line without a line feed", "1+1\n2+2\n", ""}),
                         [](const auto& info) { return TestName(info.param.name); });

// A history file the user made read-only stays as it is: the window says once, in the result box,
// that the history is not kept, and recalls what the file holds.
TEST_F(HistoryTest, AReadOnlyFileIsLeftAsItIsAndTheWindowSaysSo) {
    using std::filesystem::perms;
    WriteFile(historyPath, "6*7\n");
    std::filesystem::permissions(historyPath, perms::owner_read | perms::group_read | perms::others_read);
    WindowLogic& window = Start();
    EXPECT_EQ(view.result, u"History not kept");
    Compute(window, "2+3");
    EXPECT_EQ(view.result, u"5");
    EXPECT_EQ(Recalled(window), (std::vector<std::string>{"2+3", "6*7"}));
    window.OnCommand(kClearHistoryCommand);
    WindowLogic& restarted = Restart();
    EXPECT_EQ(view.result, u"History not kept");
    EXPECT_EQ(Recalled(restarted), std::vector<std::string>{"6*7"});
    EXPECT_EQ(ReadFile(historyPath), "6*7\n");
    EXPECT_EQ(folder.Listing(), "dataclc.dat orvel-history.txt");
    // Keeping off leaves it too; kept again, it comes back.
    restarted.OnCommand(kKeepHistoryCommand);
    EXPECT_EQ(Recalled(Restart()), std::vector<std::string>{});
    EXPECT_EQ(ReadFile(historyPath), "6*7\n");
    logic->OnCommand(kKeepHistoryCommand);
    EXPECT_EQ(Recalled(Restart()), std::vector<std::string>{"6*7"});
    std::filesystem::permissions(historyPath, perms::owner_write, std::filesystem::perm_options::add);
}

struct HostileFile {
    std::string name;
    Bytes content;
    std::vector<std::string> recalled;  // newest first
    // A line of this many bytes before content, made only when the test runs.
    std::size_t leadingLine = 0;
};

void PrintTo(const HostileFile& c, std::ostream* os) { *os << c.name; }

class HostileHistoryTest : public HistoryTest, public ::testing::WithParamInterface<HostileFile> {};

// Whatever the file holds, the window starts as usual and the next save writes a clean file.
TEST_P(HostileHistoryTest, StartsAsUsualWithTheLinesThatAreWhole) {
    const std::size_t leading = GetParam().leadingLine;
    WriteFile(historyPath, (leading ? std::string(leading, '7') + "\n" : "") + GetParam().content);
    WindowLogic& window = Start();
    EXPECT_TRUE(view.expressionFocused);
    EXPECT_EQ(view.placedOnTop, std::optional(true));
    EXPECT_EQ(Recalled(window), GetParam().recalled);
    Compute(window, "1+1");
    EXPECT_EQ(view.result, u"2");

    std::vector<std::string> saved = GetParam().recalled;
    saved.insert(saved.begin(), "1+1");
    if (saved.size() > ExpressionHistory::kMaxEntries) saved.pop_back();
    EXPECT_EQ(Recalled(Restart()), saved);
}

HostileFile ManyLines() {
    HostileFile c{"only the last thousand of many lines", {}, {}};
    for (int i = 1; i <= 1500; ++i) c.content += std::to_string(i) + "\n";
    for (int i = 1500; i > 500; --i) c.recalled.push_back(std::to_string(i));
    return c;
}

HostileFile Huge() {
    // 8 MB of one line, then a few whole ones: only the end is read.
    HostileFile c{"a huge file", "6*7\n2+3\n", {"2+3", "6*7"}, 8'000'000};
    return c;
}

HostileFile LongLines() {
    const std::string longest(kMaxHistoryLineBytes, '1');
    HostileFile c{"lines longer than the bound",
                  "6*7\n" + std::string(kMaxHistoryLineBytes + 1, '1') + "\n" + longest + "\n2+3\n",
                  {"2+3", longest, "6*7"}};
    return c;
}

HostileFile Binary() {
    HostileFile c{"binary bytes", {}, {}};
    for (int i = 0; i < 4096; ++i) c.content += static_cast<char>((i * 7919) % 256);
    c.content += "\n6*7\n";
    c.recalled = {"6*7"};
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileHistoryTest,
    ::testing::Values(
        HostileFile{"empty", "", {}},
        HostileFile{"only line breaks", "\n\n\r\n\n", {}},
        HostileFile{"no final line break", "6*7\n2+3", {"2+3", "6*7"}},
        HostileFile{"written on Windows with a byte-order mark", "\xEF\xBB\xBF" "6*7\r\n2+3\r\n", {"2+3", "6*7"}},
        HostileFile{"invalid UTF-8 lines are left out",
                    "1\n2+\xFF\n3\n\xC3\n4\n\xED\xA0\x80\n5\n\xC0\xAF\n6\n\xF4\x90\x80\x80\n7+\xC3\xA9\n",
                    {"7+\xC3\xA9", "6", "5", "4", "3", "1"}},
        HostileFile{"lines with control characters are left out",
                    "1\n2\t+1\n3\0\n4\x1B[2J\n5\x7F\n6\xC2\x85\n7\r8\n9\n"s, {"9", "1"}},
        ManyLines(), Huge(), LongLines(), Binary()),
    [](const auto& info) { return TestName(info.param.name); });

}  // namespace
}  // namespace orvel::test
