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
#include "text/wide_text_windows.h"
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

std::size_t Occurrences(std::wstring_view text, std::wstring_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::wstring_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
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

// An expression may start with a minus, with "--" before it or without.
TEST_F(SummonTest, AFirstStartComputesAnExpressionThatStartsWithAMinus) {
    for (const wchar_t* arguments : {L"-- -5+3", L"-5+3"}) {
        SCOPED_TRACE(NarrowToUtf8(arguments));
        OrvelProcess orvel(WidenUtf8(program_), arguments);
        EXPECT_TRUE(Eventually([&] { return orvel.Text(IDC_RESULT_BOX) == L"-2"; }));
        EXPECT_EQ(orvel.Text(IDC_EXPRESSION), L"-5+3");
    }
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

// Typed in a console window: orvel.exe, a program without a console of its own, is given no
// standard output; it answers in that console, and no box shows.
TEST_F(SummonTest, HelpAndVersionAnswerInTheConsoleTheyWereTypedIn) {
    // This test program's console, or one of its own.
    auto openConsole = [] {
        return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    };
    HANDLE console = openConsole();
    if (console == INVALID_HANDLE_VALUE) {
        FreeConsole();  // one without a screen, as Wine gives a program started with pipes
        if (AllocConsole()) console = openConsole();
    }
    ASSERT_NE(console, INVALID_HANDLE_VALUE) << "no console: error " << GetLastError();
    // The console's whole screen as text, one row after the other.
    auto screen = [&] {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        GetConsoleScreenBufferInfo(console, &info);
        std::wstring text(static_cast<std::size_t>(info.dwSize.X) * static_cast<std::size_t>(info.dwSize.Y), L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(console, text.data(), static_cast<DWORD>(text.size()), COORD{0, 0}, &read);
        return text;
    };
    const struct {
        const wchar_t* argument;
        const wchar_t* answer;
    } cases[] = {{L"--help", L"usage: orvel [--] [EXPRESSION]"}, {L"--version", L"orvel "}};
    for (const auto& given : cases) {
        SCOPED_TRACE(NarrowToUtf8(given.argument));
        const std::wstring before = screen();
        // As a shell starts a program: its own handles, none of them handed on.
        std::wstring commandLine = L"\"" + WidenUtf8(program_) + L"\" " + given.argument;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                   &process));
        const bool ended = WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0;
        if (!ended) TerminateProcess(process.hProcess, 1);  // a box waits for a click
        DWORD status = 1;
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        EXPECT_TRUE(ended) << "no answer in the console";
        EXPECT_EQ(status, 0u);
        const std::wstring after = screen();
        EXPECT_GT(Occurrences(after, given.answer), Occurrences(before, given.answer)) << NarrowToUtf8(after);
        EXPECT_EQ(VisibleOrvelWindows(), 0);
    }
    CloseHandle(console);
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
