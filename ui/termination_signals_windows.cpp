// windows.h comes first: the other Windows headers build on it.
#include <windows.h>

#include <QMetaObject>

#include <atomic>
#include <csignal>

#include "ui/termination_signals.h"

namespace orvel {

namespace {

std::atomic<TerminationSignals*> listener{nullptr};

int SignalFor(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
        return SIGINT;
    case CTRL_BREAK_EVENT:
        return SIGBREAK;
    default:  // close, log-off, shut-down
        return SIGTERM;
    }
}

// Runs on a thread of its own. For close, log-off and shut-down the system ends the process as
// soon as this returns, so it waits until the event loop has handled the signal (the state saved).
BOOL WINAPI Handler(DWORD event) {
    TerminationSignals* target = listener;
    if (!target) return FALSE;
    const int signalNumber = SignalFor(event);
    QMetaObject::invokeMethod(
        target, [target, signalNumber] { emit target->received(signalNumber); }, Qt::BlockingQueuedConnection);
    return TRUE;
}

}  // namespace

struct TerminationSignals::Hooks {};

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (!SetConsoleCtrlHandler(&Handler, TRUE)) return;
    listener = this;
    hooks_ = std::make_unique<Hooks>();
}

TerminationSignals::~TerminationSignals() {
    if (!hooks_) return;
    SetConsoleCtrlHandler(&Handler, FALSE);
    listener = nullptr;
}

}  // namespace orvel
