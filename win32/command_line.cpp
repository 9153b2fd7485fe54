#include "win32/command_line.h"

#include <windows.h>

#include <shellapi.h>

#include "dialog/product.h"
#include "state/wide_text_windows.h"

namespace orvel {

namespace {

bool IsHandle(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

// Lines as a console shows them: CR LF.
std::wstring ConsoleLines(const std::string& text) {
    std::wstring lines;
    for (const wchar_t c : WidenUtf8(text)) lines += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
    return lines;
}

bool WriteConsoleText(HANDLE console, const std::wstring& lines) {
    DWORD written = 0;
    return WriteConsoleW(console, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr) != 0;
}

// Into the console this process is attached to, whichever handles it was given.
bool WriteToOwnConsole(const std::wstring& lines) {
    HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    if (!IsHandle(console)) return false;
    const bool wrote = WriteConsoleText(console, lines);
    CloseHandle(console);
    return wrote;
}

}  // namespace

std::vector<std::u16string> CommandLineArguments(const wchar_t* commandLine) {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(commandLine, &count);
    std::vector<std::u16string> split;
    if (!arguments) return split;
    for (int i = 1; i < count; ++i) {
        const std::wstring_view argument = arguments[i];
        split.emplace_back(argument.begin(), argument.end());
    }
    LocalFree(arguments);
    return split;
}

void AnswerInformation(InformationRequest request) {
    const std::string text = InformationText(request, ToolkitOptions::None);
    // A standard output given to the program: a console takes the text as UTF-16, a pipe, a file or
    // a terminal the UTF-8 bytes.
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (IsHandle(output) && GetFileType(output) != FILE_TYPE_UNKNOWN) {
        DWORD mode = 0;
        if (GetConsoleMode(output, &mode)) {
            if (WriteConsoleText(output, ConsoleLines(text))) return;
        } else {
            DWORD written = 0;
            if (WriteFile(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)) return;
        }
    }
    // Typed in a console window, a program without a console of its own gets no standard output:
    // it joins the console of the shell that started it. One that shares its starter's console
    // already (as under Wine) cannot join it again, and writes to it as it is; without any console
    // there is no CONOUT$ to open.
    const bool joined = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
    const bool wrote = WriteToOwnConsole(ConsoleLines(text));
    if (joined) FreeConsole();
    if (wrote) return;
    // A start from Explorer or a shortcut has no console at all.
    MessageBoxW(nullptr, WidenUtf8(text).c_str(), WidenUtf8(kProductName).c_str(), MB_OK | MB_ICONINFORMATION);
}

}  // namespace orvel
