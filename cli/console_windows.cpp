// windows.h comes first: the other Windows headers build on it.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

#include "console.h"
#include "state/wide_text_windows.h"

namespace orvel {

void SetUpConsole() {
    // Binary streams: a CR in the input reaches the engine as it does elsewhere, and every line
    // ends in a bare LF.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // A console shows the UTF-8 we write (pipes and files get the bytes anyway).
    SetConsoleOutputCP(CP_UTF8);
}

// The narrow argv is in the system's code page and loses what it cannot show; the wide command
// line has every character.
std::vector<std::string> CommandLineArguments(int, char**) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i) arguments.push_back(NarrowToUtf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

bool IsInteractive() { return _isatty(_fileno(stdout)) || _isatty(_fileno(stdin)); }

std::ptrdiff_t ReadStandardInput(char* buffer, std::size_t size) {
    const unsigned chunk = size > (1u << 30) ? (1u << 30) : static_cast<unsigned>(size);
    return _read(_fileno(stdin), buffer, chunk);
}

}  // namespace orvel
