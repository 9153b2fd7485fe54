#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace orvel::test {

// A program running on a pseudo-terminal of 80 by 24 characters that sends and shows UTF-8, as a
// user at a terminal sees it.
// Every wait is bounded, so a program that stops answering fails the test instead of hanging it.
class TerminalSession {
public:
    // locale: the program's LC_ALL.
    TerminalSession(const std::string& path, const std::vector<std::string>& arguments, const std::string& locale);
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // Sends keys as the terminal would, e.g. "6*7\r" or "\x1b[A" for Up, once the program reads
    // keys one by one. False when it does not come to that within a few seconds.
    bool Type(const std::string& keys);

    // Waits until text appears on the screen after the place where the last wait found its text,
    // and moves that place past it. False when it does not come within a few seconds.
    bool WaitFor(const std::string& text);

    // Waits for the program to end: its exit status, or -1 when it did not exit normally in time.
    int WaitForExit();

    // Everything the program has written to the terminal so far.
    const std::string& screen() const { return screen_; }

private:
    // Reads what the program wrote; false when nothing comes within the time left.
    bool ReadSome(int timeoutMilliseconds);

    pid_t child_ = -1;
    int terminal_ = -1;
    std::string screen_;
    std::size_t seen_ = 0;
};

}  // namespace orvel::test
