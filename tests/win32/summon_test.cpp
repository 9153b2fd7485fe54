// A later start of orvel.exe summons the running window and ends: one window, its expression
// selected, or the start's expression computed in it; a box open over it keeps the expression
// waiting.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dialog/menu_commands.h"
#include "orvel_process.h"
#include "run_program.h"
#include "state/wide_text_windows.h"
#include "state_test_support.h"
#include "win32/resource_ids.h"

namespace orvel::test {
namespace {

int VisibleOrvelWindows() {
    int count = 0;
    for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, L"#32770", L"Orvel")) != nullptr;) {
        if (IsWindowVisible(window)) ++count;
    }
    return count;
}

// The visible window that owner owns, such as a box open over it; null when none.
HWND OwnedWindow(HWND owner) {
    struct Search {
        HWND owner;
        HWND found;
    } search{owner, nullptr};
    EnumWindows(
        [](HWND window, LPARAM lParam) -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(lParam);
            if (GetWindow(window, GW_OWNER) != wanted.owner || !IsWindowVisible(window)) return TRUE;
            wanted.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

class SummonTest : public testing::Test {
protected:
    SummonTest() { std::filesystem::copy_file(ORVEL_EXE_PATH, WidenUtf8(program_)); }

    // A later start with these arguments; it must end at once with status 0.
    void StartAgain(const std::vector<std::string>& arguments) const {
        const ProgramRun run = RunProgram(program_, arguments, "");
        EXPECT_EQ(run.exitStatus, 0);
    }

    TempFolder folder_;
    // A program folder of its own: the state file, and so the running copy it finds, are its own.
    std::string program_ = folder_ / "orvel.exe";
};

TEST_F(SummonTest, ASecondStartSelectsTheExpressionAndEnds) {
    OrvelProcess orvel(WidenUtf8(program_));
    orvel.SetText(IDC_EXPRESSION, L"1+2");
    SendMessageW(orvel.Control(IDC_EXPRESSION), EM_SETSEL, 0, 0);
    for (int start = 0; start < 3; ++start) {
        StartAgain({});
        EXPECT_EQ(orvel.Selection(IDC_EXPRESSION), (std::pair<DWORD, DWORD>{0, 3}));
        EXPECT_EQ(orvel.Focus(), orvel.Control(IDC_EXPRESSION));
        EXPECT_EQ(VisibleOrvelWindows(), 1);
        SendMessageW(orvel.Control(IDC_EXPRESSION), EM_SETSEL, 3, 3);
    }
    EXPECT_FALSE(orvel.HasExited());
}

TEST_F(SummonTest, ASecondStartWithAnExpressionHasItComputed) {
    OrvelProcess orvel(WidenUtf8(program_));
    const struct {
        std::vector<std::string> arguments;
        const wchar_t* typed;
        const wchar_t* result;
    } cases[] = {{{"6*7"}, L"6*7", L"42"},
                 {{"2+"}, L"2+", L"Paste number here   "},
                 {{"2*PI"}, L"2*pi", L"6.28318530718"},
                 {{"(1+2)*3"}, L"(1+2)*3", L"9"},
                 {{"--", "-5+3"}, L"-5+3", L"-2"},
                 {{"2", "+", "3"}, L"2 + 3", L"5"},
                 {{"-style", "fusion", "7*6"}, L"7*6", L"42"}};
    for (const auto& given : cases) {
        SCOPED_TRACE(given.arguments.back());
        StartAgain(given.arguments);
        EXPECT_EQ(orvel.Text(IDC_EXPRESSION), given.typed);
        EXPECT_EQ(orvel.Text(IDC_RESULT_BOX), given.result);
    }
    EXPECT_EQ(VisibleOrvelWindows(), 1);
}

TEST_F(SummonTest, AFirstStartComputesWhatFollowsTheDoubleDash) {
    OrvelProcess orvel(WidenUtf8(program_), L"-- -5+3");
    EXPECT_TRUE(Eventually([&] { return orvel.Text(IDC_RESULT_BOX) == L"-2"; }));
    EXPECT_EQ(orvel.Text(IDC_EXPRESSION), L"-5+3");
}

TEST_F(SummonTest, HelpAndVersionAnswerOnStandardOutputAndHandNothingOver) {
    // The running window first: Wine starts its desktop process with the first program that has
    // windows, and that process would keep the pipes of the answer open.
    OrvelProcess orvel(WidenUtf8(program_));
    orvel.SetText(IDC_EXPRESSION, L"1+2");
    const struct {
        std::vector<std::string> arguments;
        const char* starts;
    } cases[] = {{{"--help"}, "usage: orvel "}, {{"-platform", "xcb", "--version", "6*7"}, "orvel "}};
    for (const auto& given : cases) {
        SCOPED_TRACE(given.arguments.back());
        const ProgramRun run = RunProgram(program_, given.arguments, "");
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_TRUE(run.standardOutput.starts_with(given.starts)) << run.standardOutput;
        EXPECT_EQ(VisibleOrvelWindows(), 1);
        EXPECT_EQ(orvel.Text(IDC_EXPRESSION), L"1+2");
        EXPECT_EQ(orvel.Text(IDC_RESULT_BOX), L"");
    }
}

TEST_F(SummonTest, AnOpenBoxKeepsTheExpressionWaitingUntilItCloses) {
    OrvelProcess orvel(WidenUtf8(program_));
    PostMessageW(orvel.window(), WM_COMMAND, MAKEWPARAM(kAboutCommand, 0), 0);
    // The box is open once it shows: its window is disabled a moment before that.
    HWND box = nullptr;
    ASSERT_TRUE(Eventually([&] { return (box = OwnedWindow(orvel.window())) != nullptr; }));
    StartAgain({"6*7"});
    EXPECT_EQ(orvel.Text(IDC_RESULT_BOX), L"");
    ASSERT_EQ(OwnedWindow(orvel.window()), box);
    PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(Eventually([&] { return orvel.Text(IDC_RESULT_BOX) == L"42"; }));
}

}  // namespace
}  // namespace orvel::test
