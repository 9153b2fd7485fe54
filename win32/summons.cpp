#include "win32/summons.h"

#include <utility>

#include "dialog/window_logic.h"
#include "win32/single_instance.h"

namespace orvel {

Summons::Summons(std::wstring instanceName)
    : instanceName_(std::move(instanceName)),
      boxClosedMessage_(RegisterWindowMessageW((instanceName_ + L".BoxClosed").c_str())),
      atStartMessage_(RegisterWindowMessageW((instanceName_ + L".AtStart").c_str())) {}

bool Summons::Handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, WindowLogic& logic) {
    switch (message) {
    case WM_INITDIALOG:
        SetPropW(dialog, instanceName_.c_str(), dialog);
        if (atStart_) PostMessageW(dialog, atStartMessage_, 0, 0);
        return false;
    case WM_DESTROY:
        RemovePropW(dialog, instanceName_.c_str());
        return false;
    case WM_COPYDATA: {
        const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (data.dwData != kSummonData && data.dwData != kComputeData) return false;
        std::optional<std::u16string> expression;
        if (data.dwData == kComputeData) {
            const auto* units = static_cast<const char16_t*>(data.lpData);
            expression.emplace(units, units + data.cbData / sizeof(char16_t));
        }
        if (IsIconic(dialog)) ShowWindow(dialog, SW_RESTORE);
        SetForegroundWindow(IsWindowEnabled(dialog) ? dialog : GetLastActivePopup(dialog));
        logic.OnSummon(expression);
        // A dialog procedure answers through DWLP_MSGRESULT.
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
        return true;
    }
    case WM_ENABLE:
        // The box has ended; its loop hands control back once this message has been handled.
        if (wParam) PostMessageW(dialog, boxClosedMessage_, 0, 0);
        return false;
    default:
        if (message == boxClosedMessage_) {
            logic.OnModalBoxClosed();
            return true;
        }
        if (message == atStartMessage_) {
            logic.OnSummon(std::exchange(atStart_, std::nullopt));
            return true;
        }
        return false;
    }
}

}  // namespace orvel
