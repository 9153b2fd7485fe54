#include <malloc.h>
#include <unistd.h>

#include <cerrno>

#include "console.h"

namespace orvel {

void SetUpConsole() {
    // A long expression builds a large token list; by default glibc hands that memory back to the
    // system after every line and faults it in again for the next, which costs more than the work.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

bool IsInteractive() { return isatty(STDOUT_FILENO) || isatty(STDIN_FILENO); }

std::ptrdiff_t ReadStandardInput(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, buffer, size);
        if (got >= 0 || errno != EINTR) return got;
    }
}

}  // namespace orvel
