#include "cli/line_editor.h"

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <editline/readline.h>

namespace orvel {

bool EditTerminalLines(const std::function<void(std::string_view)>& onLine) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
    // The editor steps over whole characters of the terminal's encoding. Only the character type
    // follows the environment: numbers are still read and written with a point. In the plain C
    // locale (no language set) it would drop every byte above 127, so UTF-8 stands in for it.
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "ANSI_X3.4-1968") == 0) std::setlocale(LC_CTYPE, "C.UTF-8");
    rl_readline_name = "orvel-eval";  // sections of ~/.editrc for this program
    rl_initialize();
    // Tab goes into the line as typed, as it does from a pipe, instead of completing file names.
    rl_bind_key('\t', rl_insert);
    using_history();
    std::string newest;
    while (const std::unique_ptr<char, decltype(&std::free)> line{readline("> "), &std::free}) {
        const std::string_view text(line.get());
        if (!text.empty() && text != newest) {
            add_history(line.get());
            newest = text;
        }
        onLine(text);
    }
    // The editor shows Ctrl-D as "^D"; the shell's prompt goes on the next line.
    std::fputc('\n', stdout);
    return true;
}

}  // namespace orvel
