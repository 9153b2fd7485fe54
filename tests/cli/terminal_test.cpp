// orvel-eval as a user at a terminal sees it: a prompt, line editing and the session's history.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "terminal_session.h"

namespace orvel {
namespace {

struct TerminalCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> lines;  // keys typed, line printed for them
    int exitStatus;                                           // after Ctrl-D on an empty line
    const char* locale = "C.UTF-8";
};

TEST(OrvelEvalTest, EditsLinesWithHistoryOnATerminal) {
    const std::string up = "\x1b[A", down = "\x1b[B", left = "\x1b[D", home = "\x1b[H", end = "\x1b[F";
    // With 10+1 and 2+2 entered, three ups stop at 10+1 and one down returns to 2+2. Running that
    // again adds no second entry, since two ups then reach 10+1, and *3 makes it 10+1*3 = 13. In
    // the caret case, 2 with 1 put in front and *2 at the end is 12*2 = 24.
    const TerminalCase cases[] = {
        {"up brings back the line before", {{"6*7\r", "42"}, {up + "\r", "42"}}, 0},
        {"up and down walk the session's lines",
         {{"10+1\r", "11"}, {"2+2\r", "4"}, {up + up + up + down + "\r", "4"}, {up + up + "*3\r", "13"}},
         0},
        {"ctrl-r finds an earlier line", {{"6*7\r", "42"}, {"1+1\r", "2"}, {"\x12" "6*\r", "42"}}, 0},
        {"left, home and end move the caret", {{"3" + left + "2+\r", "5"}, {"2" + home + "1" + end + "*2\r", "24"}}, 0},
        {"tab and other characters reach the engine as typed",
         {{"1\t+1\r", "error: Unknown symbol '\\t' [1,2]"},
          {"2+\xe2\x82\xac\r", "error: Unknown symbol '\xe2\x82\xac' [2,3]"}},
         1},
        {"utf-8 passes without a language set",
         {{"2+\xe2\x82\xac\r", "error: Unknown symbol '\xe2\x82\xac' [2,3]"}},
         1,
         "C"},
        {"an empty line is rejected, not the end", {{"\r", "error: Enter expression [0,-1]"}, {"5\r", "5"}}, 1},
    };
    for (const auto& [name, lines, exitStatus, locale] : cases) {
        // A new program for each case, so its exit status reflects that case's lines alone.
        test::TerminalSession terminal(ORVEL_EVAL_PATH, {}, locale);
        ASSERT_TRUE(terminal.WaitFor("> ")) << name << ": no prompt in\n" << terminal.screen();
        for (const auto& [keys, printed] : lines) {
            ASSERT_TRUE(terminal.Type(keys)) << name << ": not reading keys after\n" << terminal.screen();
            // The leading line break keeps the echo of the keys from matching: typing 5 shows it
            // behind the prompt first, and the result 5 comes on a line of its own. The prompt at
            // the end shows that the program is ready for the next keys.
            ASSERT_TRUE(terminal.WaitFor("\r\n" + printed + "\r\n> ")) << name << ": " << printed << " not in\n"
                                                                          << terminal.screen();
        }
        // Ctrl-D on the empty line ends the input; a line rejected earlier still makes the status
        // 1.
        ASSERT_TRUE(terminal.Type("\x04")) << name;
        EXPECT_EQ(terminal.WaitForExit(), exitStatus) << name << ", the screen:\n" << ::testing::PrintToString(terminal.screen());
    }
}

}  // namespace
}  // namespace orvel
