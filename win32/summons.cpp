/*
 * Receives a later start's request and brings the window forward, computing the expression if one
 * came. The expression is held in waiting_, where a newer one replaces it, until ComputeWaiting
 * types it into the box and runs the result command. That happens at once while the window is
 * enabled, otherwise through a private message posted on WM_ENABLE. The start's own expression
 * goes the same way, so ComputeAtStart has to come before WM_INITDIALOG.
 */
#include "win32/summons.h"

#include <string>

#include "dialog/typed_input.h"
#include "dialog/window_logic.h"
#include "dialog/window_view.h"
#include "win32/single_instance.h"

namespace orvel {

Summons::Summons(std::wstring instanceName)
    : instanceName_(std::move(instanceName)),
      computeWaitingMessage_(RegisterWindowMessageW((instanceName_ + L".ComputeWaiting").c_str())) {}

void Summons::ComputeAtStart(const std::wstring& expression) {
    waiting_ = std::u16string(expression.begin(), expression.end());
}

bool Summons::Handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, WindowView& view,
                     WindowLogic& logic) {
    switch (message) {
    case WM_INITDIALOG:
        SetPropW(dialog, instanceName_.c_str(), dialog);
        // Posted, because the dialog is still being set up here.
        if (waiting_) PostMessageW(dialog, computeWaitingMessage_, 0, 0);
        return false;
    case WM_DESTROY:
        RemovePropW(dialog, instanceName_.c_str());
        return false;
    case WM_COPYDATA: {
        const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (data.dwData != kSummonData && data.dwData != kComputeData) return false;
        TakeRequest(dialog, data, view, logic);
        // A dialog procedure answers through DWLP_MSGRESULT.
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
        return true;
    }
    case WM_ENABLE:
        // The box has ended; its loop hands control back once this message has been handled.
        if (wParam && waiting_) PostMessageW(dialog, computeWaitingMessage_, 0, 0);
        return false;
    default:
        // If a box has disabled the window again meanwhile, waiting_ is kept for the next
        // WM_ENABLE.
        if (message != computeWaitingMessage_ || !IsWindowEnabled(dialog)) return false;
        ComputeWaiting(view, logic);
        return true;
    }
}

void Summons::TakeRequest(HWND dialog, const COPYDATASTRUCT& data, WindowView& view, WindowLogic& logic) {
    if (data.dwData == kComputeData) {
        const auto* units = static_cast<const char16_t*>(data.lpData);
        // Copied, as lpData is valid only during WM_COPYDATA; cbData counts bytes, so 6 give 3
        // units.
        waiting_ = std::u16string(units, units + data.cbData / sizeof(char16_t));
    }
    if (IsIconic(dialog)) ShowWindow(dialog, SW_RESTORE);
    if (!IsWindowEnabled(dialog)) {
        SetForegroundWindow(GetLastActivePopup(dialog));
        return;
    }
    SetForegroundWindow(dialog);
    if (waiting_) {
        ComputeWaiting(view, logic);
        return;
    }
    view.FocusExpressionBox();
    view.SelectExpressionRange(0, static_cast<std::ptrdiff_t>(view.ExpressionText().size()));
}

void Summons::ComputeWaiting(WindowView& view, WindowLogic& logic) {
    if (!waiting_) return;
    // As if pasted into the box.
    const std::u16string typed = AsTyped(std::u16string(waiting_->begin(), waiting_->end()));
    // Emptied before the command runs, so that a WM_ENABLE during it does not post the same
    // expression again.
    waiting_.reset();
    view.SetExpressionText(typed);
    logic.OnResultCommand();
}

}  // namespace orvel
