#include "win32/command_line.h"

#include <windows.h>

#include <shellapi.h>

#include "dialog/product.h"
#include "text/wide_text_windows.h"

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

// The width a window needs for its caption to show whole: the text in the caption font, the icon,
// and the buttons (a window manager may draw minimise and maximise beside close, and its own
// caption font a little wider).
int CaptionWidth(HWND window) {
    wchar_t caption[256] = L"";
    const int length = GetWindowTextW(window, caption, 256);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SIZE text{};
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
        HDC dc = GetDC(window);
        const HGDIOBJ before = SelectObject(dc, font);
        GetTextExtentPoint32W(dc, caption, length, &text);
        SelectObject(dc, before);
        ReleaseDC(window, dc);
        DeleteObject(font);
    }
    return text.cx + GetSystemMetrics(SM_CXSMICON) + 5 * GetSystemMetrics(SM_CXSIZE) +
           2 * GetSystemMetrics(SM_CXSIZEFRAME) + GetSystemMetrics(SM_CYCAPTION);
}

// A box is as wide as its text: the short version line left the caption "...". Widened about its
// middle, the OK button with it.
LRESULT CALLBACK WidenBoxForItsCaption(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const auto box = reinterpret_cast<HWND>(wParam);
        RECT frame{};
        GetWindowRect(box, &frame);
        const int extra = CaptionWidth(box) - (frame.right - frame.left);
        if (extra > 0) {
            SetWindowPos(box, nullptr, frame.left - extra / 2, frame.top, frame.right - frame.left + extra,
                         frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
            if (HWND ok = GetDlgItem(box, IDOK)) {
                RECT button{};
                GetWindowRect(ok, &button);
                MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&button), 2);
                SetWindowPos(ok, nullptr, button.left + extra / 2, button.top, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

std::vector<std::u16string> CommandLineArguments(const wchar_t* commandLine) {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(commandLine, &count);
    std::vector<std::u16string> split;
    if (!arguments) return split;
    for (int i = 1; i < count; ++i) split.push_back(Utf16FromWide(arguments[i]));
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
    HHOOK widening = SetWindowsHookExW(WH_CBT, WidenBoxForItsCaption, nullptr, GetCurrentThreadId());
    MessageBoxW(nullptr, WidenUtf8(text).c_str(), WidenUtf8(kProductName).c_str(), MB_OK | MB_ICONINFORMATION);
    if (widening) UnhookWindowsHookEx(widening);
}

}  // namespace orvel
