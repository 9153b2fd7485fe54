#include "win32/command_line.h"

#include <windows.h>

#include <shellapi.h>

#include "dialog/product.h"
#include "state/wide_text_windows.h"

namespace orvel {

namespace {

bool WriteToConsole(const std::wstring& text) {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    DWORD written = 0;
    const bool wrote = console != INVALID_HANDLE_VALUE &&
                       WriteConsoleW(console, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    if (console != INVALID_HANDLE_VALUE) CloseHandle(console);
    FreeConsole();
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
    // A program without a console of its own has a standard output only when it was given one.
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output && output != INVALID_HANDLE_VALUE && GetFileType(output) != FILE_TYPE_CHAR &&
        GetFileType(output) != FILE_TYPE_UNKNOWN) {
        DWORD written = 0;
        WriteFile(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    std::wstring lines;
    for (const wchar_t c : WidenUtf8(text)) lines += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
    if (WriteToConsole(lines)) return;
    MessageBoxW(nullptr, WidenUtf8(text).c_str(), WidenUtf8(kProductName).c_str(), MB_OK | MB_ICONINFORMATION);
}

}  // namespace orvel
