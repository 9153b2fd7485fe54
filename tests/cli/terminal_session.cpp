/*
 * Runs a program on a pseudo-terminal and drives it with typed keys. The constructor forks the
 * child, Type writes keys to the terminal, and ReadSome appends what comes back to screen_, which
 * WaitFor searches from seen_ onwards. Output is read only inside WaitFor and WaitForExit, so
 * screen_ is as fresh as the last wait. WaitForExit sets child_ to -1 once it has reaped the
 * child, so that the destructor does not signal a process number that may belong to another
 * program by then.
 */
#include "terminal_session.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace orvel::test {

namespace {

// Time allowed for one wait, counted anew in each call.
constexpr std::chrono::seconds kPatience{10};

// Stops at 0, because poll takes a negative timeout as no limit.
int MillisecondsLeft(std::chrono::steady_clock::time_point deadline) {
    using std::chrono::milliseconds;
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

TerminalSession::TerminalSession(const std::string& path, const std::vector<std::string>& arguments,
                                 const std::string& locale) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // A terminal type that every system describes.
    std::vector<std::string> variables{"TERM=xterm", "LC_ALL=" + locale};
    // The inherited TERM and LC_ALL are left out, so that the child finds just the two values set
    // above.
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view text(*variable);
        if (!text.starts_with("TERM=") && !text.starts_with("LC_ALL=")) variables.emplace_back(text);
    }
    // Pointers are taken after the last string was added: growing variables would move the strings
    // and leave earlier pointers dangling.
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    child_ = forkpty(&terminal_, nullptr, nullptr, &size);
    if (child_ < 0) throw std::runtime_error("forkpty failed");
    if (child_ == 0) {
        execve(path.c_str(), argv.data(), envp.data());
        // Reached when execve fails. _exit skips the exit handlers and buffered output copied from
        // the test process.
        _exit(127);
    }
}

TerminalSession::~TerminalSession() {
    if (child_ > 0) {
        kill(child_, SIGKILL);
        while (waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    if (terminal_ >= 0) close(terminal_);
}

bool TerminalSession::Type(const std::string& keys) {
    // Keys that came before the editor took the terminal out of line mode would be read as a line
    // (and a Ctrl-D there would be lost).
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    termios modes{};
    while (tcgetattr(terminal_, &modes) == 0 && (modes.c_lflag & ICANON) != 0) {
        if (MillisecondsLeft(deadline) == 0) return false;
        usleep(1000);
    }
    std::size_t written = 0;
    while (written < keys.size()) {
        // write may take just part of the keys; the next round sends the rest.
        const ssize_t n = write(terminal_, keys.data() + written, keys.size() - written);
        if (n < 0 && errno != EINTR) throw std::runtime_error("writing to the terminal failed");
        if (n > 0) written += static_cast<std::size_t>(n);
    }
    return true;
}

bool TerminalSession::ReadSome(int timeoutMilliseconds) {
    pollfd fd{terminal_, POLLIN, 0};
    const int ready = poll(&fd, 1, timeoutMilliseconds);
    if (ready <= 0) return false;
    char buffer[4096];
    const ssize_t n = read(terminal_, buffer, sizeof buffer);
    // An interrupted read counts as progress, so the caller tries again.
    if (n < 0 && errno == EINTR) return true;
    // The terminal reports an error once the program has closed its side.
    if (n <= 0) return false;
    screen_.append(buffer, static_cast<std::size_t>(n));
    return true;
}

bool TerminalSession::WaitFor(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        // The search starts again at seen_ after each read, so text split over two reads is still
        // found.
        const std::size_t found = screen_.find(text, seen_);
        if (found != std::string::npos) {
            seen_ = found + text.size();
            return true;
        }
        if (!ReadSome(MillisecondsLeft(deadline))) return false;
    }
}

int TerminalSession::WaitForExit() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        int status = 0;
        // WNOHANG returns at once while the program runs, which leaves the loop free to drain the
        // terminal.
        const pid_t done = waitpid(child_, &status, WNOHANG);
        if (done == child_) {
            child_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        // child_ keeps its value here, so the destructor ends the program.
        if (MillisecondsLeft(deadline) == 0) return -1;
        // Draining the terminal keeps the program from blocking on a full one.
        if (!ReadSome(50)) usleep(10000);
    }
}

}  // namespace orvel::test
