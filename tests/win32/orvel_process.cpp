/*
 * Starts a program, finds its main window by process id and drives its controls from the test's
 * process with window messages. Text, clicks and commands are sent, so their effect is in place
 * when the call returns. Keys and characters are posted and handled later, so a test has to wait
 * for their effect, for which Eventually polls a condition. The constructor must have found the
 * window before the other methods are of use, and the destructor ends a process that is still
 * running.
 */
#include "orvel_process.h"

#include <gtest/gtest.h>

#include <thread>

namespace orvel::test {

namespace {

// Under Wine a first start in a fresh prefix takes a few seconds.
constexpr auto kStartTimeout = std::chrono::seconds(30);

// Goes on from the last candidate, since another Orvel may have a window of the same class and
// title; the process id tells them apart.
HWND WindowOfProcess(DWORD processId) {
    HWND candidate = nullptr;
    while ((candidate = FindWindowExW(nullptr, candidate, L"#32770", L"Orvel")) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(candidate, &owner);
        if (owner == processId && IsWindowVisible(candidate)) return candidate;
    }
    return nullptr;
}

}  // namespace

HWND OwnedWindow(HWND owner) {
    struct Search {
        HWND owner;
        HWND found;
    } search{owner, nullptr};
    // The callback has no captures, as EnumWindows takes a plain function, so the search travels
    // through the LPARAM. Returning FALSE ends the enumeration at the first match.
    EnumWindows(
        [](HWND window, LPARAM lParam) -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(lParam);
            if (GetWindow(window, GW_OWNER) != wanted.owner || !IsWindowVisible(window)) return TRUE;
            wanted.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // timeout of zero.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

OrvelProcess::OrvelProcess(const std::wstring& program, const std::wstring& arguments) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Quoted, so that a path with spaces stays one argument. CreateProcessW may write to the
    // command line, hence a buffer of our own passed through data().
    std::wstring commandLine = L"\"" + program + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_)) {
        ADD_FAILURE() << "cannot start orvel.exe: error " << GetLastError();
        // process_ is still all zero here, which the destructor takes as nothing to end or close.
        return;
    }
    const bool shown = Eventually([this] { return (window_ = WindowOfProcess(process_.dwProcessId)) != nullptr; },
                                  kStartTimeout);
    if (!shown) ADD_FAILURE() << "orvel.exe shows no window";
    // The window has its state applied once it answers a message.
    if (shown) SendMessageW(window_, WM_NULL, 0, 0);
}

OrvelProcess::~OrvelProcess() {
    if (!process_.hProcess) return;
    if (!HasExited()) {
        TerminateProcess(process_.hProcess, 1);
        // Termination is not immediate; the wait lets the process be gone before the next test
        // starts.
        WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

std::wstring OrvelProcess::Text(int id) const {
    HWND control = Control(id);
    const auto length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
    // WM_GETTEXT counts the terminating null in the buffer's size but not in the count it returns,
    // hence + 1 here and the resize after it.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

void OrvelProcess::SetText(int id, const std::wstring& text) const {
    SendMessageW(Control(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void OrvelProcess::Click(int id) const { SendMessageW(Control(id), BM_CLICK, 0, 0); }

void OrvelProcess::Command(int commandId) const {
    SendMessageW(window_, WM_COMMAND, MAKEWPARAM(commandId, 0), 0);
}

void OrvelProcess::PressKey(int id, WPARAM virtualKey) const {
    PostMessageW(Control(id), WM_KEYDOWN, virtualKey, 1);
    // The low bits are a repeat count of 1; the two top bits mark a key that was down and is now
    // released.
    PostMessageW(Control(id), WM_KEYUP, virtualKey, static_cast<LPARAM>(0xC0000001));
}

void OrvelProcess::TypeCharacter(int id, wchar_t character) const {
    PostMessageW(Control(id), WM_CHAR, character, 1);
}

std::pair<DWORD, DWORD> OrvelProcess::Selection(int id) const {
    const auto packed = static_cast<DWORD>(SendMessageW(Control(id), EM_GETSEL, 0, 0));
    // Both positions come packed in one value, 16 bits each, so this holds for positions up to
    // 65535.
    return {LOWORD(packed), HIWORD(packed)};
}

HWND OrvelProcess::Focus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // GetFocus would see only the calling thread's windows, so the focus is asked of the thread
    // that owns the window.
    GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info);
    return info.hwndFocus;
}

bool OrvelProcess::IsTopmost() const { return (GetWindowLongW(window_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

RECT OrvelProcess::WindowRect() const {
    RECT rect{};
    GetWindowRect(window_, &rect);
    return rect;
}

DWORD OrvelProcess::Close() {
    PostMessageW(window_, WM_CLOSE, 0, 0);
    // Returned unchanged when the process has not ended within 20 seconds, so a caller expecting 0
    // fails and does not hang.
    DWORD exitCode = STILL_ACTIVE;
    if (WaitForSingleObject(process_.hProcess, 20000) == WAIT_OBJECT_0) GetExitCodeProcess(process_.hProcess, &exitCode);
    return exitCode;
}

bool OrvelProcess::HasExited() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0; }

}  // namespace orvel::test
