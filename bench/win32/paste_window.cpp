// Pastes sums of the given lengths ("11+1+1...", one more '1' when odd) into the real orvel.exe
// window, one fresh start each, as its context menu's Paste does, then presses Enter and closes
// the window. Prints a line each: characters, paste ms, Enter ms (each until the boxes have painted
// what it leads to), close ms, the program's peak memory in MB and what the result box says (after
// the paste when that refused the text, else after Enter); the clipboard is checked to be as it
// was. Wine tells no other process's processor time.
// Usage: paste_window ORVEL.exe CHARACTERS...
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "visible_dialog.h"

namespace {

constexpr int kExpressionBox = 1000;
constexpr int kResultBox = 1001;

double Now() {
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

bool CopyToClipboard(const std::wstring& text) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* copy = static_cast<wchar_t*>(GlobalLock(block));
    std::copy(text.c_str(), text.c_str() + text.size() + 1, copy);
    GlobalUnlock(block);
    const bool set = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
    CloseClipboard();
    return set;
}

std::wstring TextOf(HWND control) {
    std::wstring text(static_cast<std::size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

// The boxes' paint of what the last message changed, done before this returns.
void Painted(HWND window) {
    for (int id : {kExpressionBox, kResultBox}) SendMessageW(GetDlgItem(window, id), WM_PAINT, 0, 0);
}

int PasteOnce(const std::wstring& program, long characters) {
    std::wstring sum = L"11";
    while (static_cast<long>(sum.size()) + 1 < characters) sum += L"+1";
    if (static_cast<long>(sum.size()) < characters) sum += L'1';

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fprintf(stderr, "cannot start %ls\n", program.c_str());
        return 1;
    }
    HWND window = nullptr;
    for (int tries = 0; tries < 3000 && !(window = VisibleDialogOf(process.dwProcessId)); ++tries) Sleep(10);
    if (!window) {
        std::fputs("no window\n", stderr);
        TerminateProcess(process.hProcess, 1);
        return 1;
    }
    SendMessageW(window, WM_NULL, 0, 0);
    if (!CopyToClipboard(sum)) {
        std::fputs("cannot set the clipboard\n", stderr);
        return 1;
    }
    // Any write to the clipboard counts it up.
    const DWORD clipboard = GetClipboardSequenceNumber();
    HWND box = GetDlgItem(window, kExpressionBox);
    HWND resultBox = GetDlgItem(window, kResultBox);
    const double pasteStart = Now();
    SendMessageW(box, WM_PASTE, 0, 0);
    Painted(window);
    const double computeStart = Now();
    // A refused paste says so in the result box.
    const std::wstring refused = TextOf(resultBox);
    // Enter, through the window's message loop as a typed key goes; handled once the result box
    // has changed.
    PostMessageW(box, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageW(box, WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC0000001));
    for (int tries = 0; tries < 600000 && TextOf(resultBox) == refused; ++tries) Sleep(1);
    Painted(window);
    const double closeStart = Now();
    const std::wstring shown = refused.empty() ? TextOf(resultBox) : refused;
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory);
    PostMessageW(window, WM_CLOSE, 0, 0);
    WaitForSingleObject(process.hProcess, 600000);
    const double end = Now();
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::printf("%ld %.0f %.0f %.0f %.1f %ls%s\n", characters, computeStart - pasteStart, closeStart - computeStart,
                end - closeStart,
                static_cast<double>(memory.PeakWorkingSetSize) / (1024 * 1024), shown.c_str(),
                GetClipboardSequenceNumber() == clipboard ? "" : " (clipboard changed)");
    std::fflush(stdout);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fputs("usage: paste_window ORVEL.exe CHARACTERS...\n", stderr);
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        if (PasteOnce(argv[1], std::wcstol(argv[i], nullptr, 10)) != 0) return 1;
    }
    return 0;
}
