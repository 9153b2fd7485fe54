/*
 * Starts a program with its three standard streams on pipes and returns what it wrote and how it
 * ended. The parent keeps one end of each pipe and runs a poll loop that writes the input and
 * collects both outputs until both have ended; after that it waits for the child's status. A
 * closed end is stored as -1, and the loop relies on this: poll skips negative descriptors, and
 * the loop is over when both read ends are -1.
 */
#include "run_program.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

extern char** environ;

namespace orvel::test {

namespace {

struct Pipe {
    Pipe() {
        if (pipe(ends.data()) != 0) throw std::runtime_error("pipe failed");
    }
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    void CloseRead() { Close(ends[0]); }
    void CloseWrite() { Close(ends[1]); }
    // Storing -1 turns a second close into a no-op, so the destructor can run after ends were
    // closed by hand.
    static void Close(int& fd) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
    std::array<int, 2> ends{-1, -1};
};

}  // namespace

bool CanPassAsArgument(const std::string&) { return true; }

ProgramRun RunProgram(const std::string& path, const std::vector<std::string>& arguments, const std::string& input) {
    Pipe in, out, err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.ends[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.ends[1], STDERR_FILENO);
    // The child must drop the originals after duplicating them. A write end of its own input left
    // open there would keep it from seeing that input end.
    for (const Pipe* p : {&in, &out, &err}) {
        posix_spawn_file_actions_addclose(&actions, p->ends[0]);
        posix_spawn_file_actions_addclose(&actions, p->ends[1]);
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t child = -1;
    const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + path);
    in.CloseRead();
    // If the parent kept the write ends, reads would not report the end of the output and the loop
    // would not finish.
    out.CloseWrite();
    err.CloseWrite();

    // Feed and drain at once, so that neither side waits on a full pipe.
    signal(SIGPIPE, SIG_IGN);
    ProgramRun run;
    std::size_t written = 0;
    if (input.empty()) in.CloseWrite();
    while (out.ends[0] >= 0 || err.ends[0] >= 0) {
        std::array<pollfd, 3> fds{{{in.ends[1], POLLOUT, 0}, {out.ends[0], POLLIN, 0}, {err.ends[0], POLLIN, 0}}};
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("poll failed");
        }
        // Also set when the child has closed its input. The write then fails with an error instead
        // of a signal, since SIGPIPE is ignored, and the pipe is closed.
        if (fds[0].revents != 0) {
            const ssize_t n = write(in.ends[1], input.data() + written, input.size() - written);
            if (n > 0) written += static_cast<std::size_t>(n);
            if (n < 0 || written == input.size()) in.CloseWrite();
        }
        // The number is the stream's index in fds, not the descriptor held by the pipe.
        for (const auto& [fd, collected] : {std::pair{1, &run.standardOutput}, std::pair{2, &run.standardError}}) {
            Pipe& pipe = fd == 1 ? out : err;
            if (fds[static_cast<std::size_t>(fd)].revents == 0) continue;
            char buffer[4096];
            const ssize_t n = read(pipe.ends[0], buffer, sizeof buffer);
            if (n > 0) {
                collected->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                pipe.CloseRead();
            }
        }
    }
    in.CloseWrite();
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace orvel::test
