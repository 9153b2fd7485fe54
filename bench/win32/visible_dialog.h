#pragma once
#include <windows.h>

// The shown dialog window of a process, or null while it has none.
inline HWND VisibleDialogOf(DWORD processId) {
    HWND candidate = nullptr;
    while ((candidate = FindWindowExW(nullptr, candidate, L"#32770", nullptr)) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(candidate, &owner);
        if (owner == processId && IsWindowVisible(candidate)) return candidate;
    }
    return nullptr;
}
