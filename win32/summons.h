#pragma once
#include <windows.h>

#include <optional>
#include <string>

namespace orvel {

class WindowLogic;

// The running window's side of a later start (win32/single_instance.h): it marks the window so that
// later starts find it, takes their WM_COPYDATA, brings the window forward (or the box running
// over it; the window is disabled then) and hands the request to the logic
// (WindowLogic::OnSummon), which it tells when the window is enabled again.
class Summons {
public:
    explicit Summons(std::wstring instanceName);

    // The start's own expression, handed to the logic once the window is up.
    void ComputeAtStart(const std::u16string& expression) { atStart_ = expression; }

    // Sees every message of the dialog before the window does; true when it was a later start's,
    // and handled.
    bool Handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, WindowLogic& logic);

private:
    std::wstring instanceName_;
    UINT boxClosedMessage_;
    UINT atStartMessage_;
    std::optional<std::u16string> atStart_;
};

}  // namespace orvel
