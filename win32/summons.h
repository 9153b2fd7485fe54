#pragma once
#include <windows.h>

#include <optional>
#include <string>

namespace orvel {

class WindowLogic;
class WindowView;

// The running window's side of a later start (win32/single_instance.h): it marks the window so that
// later starts find it, and takes their WM_COPYDATA. Summoned, the window comes forward with the
// expression box's text selected; given an expression, it computes it as if typed and Enter
// pressed. While a box runs over the window (the window is disabled then), the box comes forward
// and the expression waits until the window is enabled again.
class Summons {
public:
    explicit Summons(std::wstring instanceName);

    // The start's own expression, computed once the window is up.
    void ComputeAtStart(const std::wstring& expression);

    // Sees every message of the dialog before the window does; true when it was a later start's,
    // and handled.
    bool Handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, WindowView& view, WindowLogic& logic);

private:
    void TakeRequest(HWND dialog, const COPYDATASTRUCT& data, WindowView& view, WindowLogic& logic);
    void ComputeWaiting(WindowView& view, WindowLogic& logic);

    std::wstring instanceName_;
    UINT computeWaitingMessage_;
    std::optional<std::u16string> waiting_;
};

}  // namespace orvel
