// windows.h comes first: the other Windows headers build on it.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "console.h"
#include "text/wide_text_windows.h"

namespace orvel {

void SetUpConsole() {
    // Binary streams: a CR in the input reaches the engine as it does elsewhere, and every line
    // ends in a bare LF.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // A console shows the UTF-8 we write (pipes and files get the bytes anyway); the console gets
    // its own code page back when we end.
    static const UINT previousCodePage = GetConsoleOutputCP();
    if (previousCodePage != 0 && SetConsoleOutputCP(CP_UTF8)) {
        std::atexit([] { SetConsoleOutputCP(previousCodePage); });
    }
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

// What a person types into a console comes as UTF-16 (its bytes would be in the console's code
// page); a line that starts with Ctrl+Z ends the input, as the console's convention has it.
std::ptrdiff_t ReadTypedInput(HANDLE console, char* buffer, std::size_t size) {
    wchar_t typed[4096];
    const std::size_t most = std::min<std::size_t>(std::size(typed), size / 3);  // UTF-8: 3 bytes a unit at most
    DWORD got = 0;
    if (!ReadConsoleW(console, typed, static_cast<DWORD>(most), &got, nullptr)) return -1;
    if (got > 0 && typed[0] == L'\x1a') return 0;
    const std::string utf8 = NarrowToUtf8(std::wstring_view(typed, got));
    std::copy(utf8.begin(), utf8.end(), buffer);
    return static_cast<std::ptrdiff_t>(utf8.size());
}

std::ptrdiff_t ReadStandardInput(char* buffer, std::size_t size) {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(input, &mode)) return ReadTypedInput(input, buffer, size);
    const unsigned chunk = size > (1u << 30) ? (1u << 30) : static_cast<unsigned>(size);
    return _read(_fileno(stdin), buffer, chunk);
}

}  // namespace orvel
