#include "win32/single_instance.h"

#include <cstdint>
#include <cwctype>

#include "text/wide_text_windows.h"

namespace orvel {
namespace {

// A running Orvel has its window within moments of taking the mutex, and answers at once; one
// that takes longer is taken for hung.
constexpr ULONGLONG kWindowWaitMs = 5000;
constexpr UINT kAnswerTimeoutMs = 5000;

struct WindowSearch {
    const wchar_t* property;
    HWND found;
};

BOOL CALLBACK FindMarkedWindow(HWND window, LPARAM search) {
    auto& wanted = *reinterpret_cast<WindowSearch*>(search);
    if (!GetPropW(window, wanted.property)) return TRUE;
    wanted.found = window;
    return FALSE;
}

HWND RunningWindow(const std::wstring& name) {
    WindowSearch search{name.c_str(), nullptr};
    for (const ULONGLONG deadline = GetTickCount64() + kWindowWaitMs; !search.found; Sleep(20)) {
        EnumWindows(FindMarkedWindow, reinterpret_cast<LPARAM>(&search));
        if (!search.found && GetTickCount64() > deadline) break;
    }
    return search.found;
}

}  // namespace

std::wstring InstanceName(const std::string& stateFilePath) {
    // File names compare without case on Windows; FNV-1a of the lower-cased UTF-16 path.
    std::uint64_t hash = 14695981039346656037ull;
    for (const wchar_t c : WidenUtf8(stateFilePath)) {
        hash = (hash ^ static_cast<std::uint64_t>(std::towlower(c))) * 1099511628211ull;
    }
    wchar_t digits[17];
    swprintf(digits, 17, L"%016llx", static_cast<unsigned long long>(hash));
    return L"org.example.orvel-" + std::wstring(digits);
}

SingleInstance::SingleInstance(const std::string& stateFilePath) : name_(InstanceName(stateFilePath)) {
    // Local\: the namespace of this user's session.
    mutex_ = CreateMutexW(nullptr, FALSE, (L"Local\\" + name_).c_str());
    anotherRuns_ = mutex_ && GetLastError() == ERROR_ALREADY_EXISTS;
}

SingleInstance::~SingleInstance() {
    if (mutex_) CloseHandle(mutex_);
}

bool SingleInstance::HandOver(const std::optional<std::u16string>& expression) const {
    const HWND window = RunningWindow(name_);
    if (!window) return false;
    // Started by the user just now, this process may bring a window forward, and lets the running
    // one do so too (for a box open over its window).
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    AllowSetForegroundWindow(process);
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
    COPYDATASTRUCT data{};
    data.dwData = expression ? kComputeData : kSummonData;
    if (expression) {
        data.cbData = static_cast<DWORD>(expression->size() * sizeof(char16_t));
        data.lpData = const_cast<char16_t*>(expression->data());
    }
    DWORD_PTR answer = FALSE;
    return SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG,
                               kAnswerTimeoutMs, &answer) &&
           answer == TRUE;
}

}  // namespace orvel
