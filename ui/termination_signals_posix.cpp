/*
 * Hands termination signals to the Qt event loop, since little may be called within a signal
 * handler. The handler writes one byte into a socket pair, and a notifier on the other end wakes
 * the loop, which emits received. Hooks holds the sockets, the notifier and the previous handlers.
 */
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>

#include "ui/termination_signals.h"

namespace orvel {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t writeSocket = -1;

// Only writes one byte to a socket pair (async-signal-safe); the event loop reads it.
void Handler(int signalNumber) {
    const int savedErrno = errno;
    // The numbers of the three signals fit a byte: SIGINT is 2, so Ctrl+C writes 2 and received(2)
    // follows.
    const auto byte = static_cast<unsigned char>(signalNumber);
    if (writeSocket >= 0) {
        // A full socket already holds a wake-up; losing this byte loses nothing.
        const ssize_t written = write(writeSocket, &byte, 1);
        static_cast<void>(written);
    }
    errno = savedErrno;
}

}  // namespace

struct TerminationSignals::Hooks {
    int sockets[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    struct sigaction previous[std::size(kSignals)] = {};
};

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    auto hooks = std::make_unique<Hooks>();
    // Non-blocking at both ends: the handler can't hang on a full socket, and the read loop ends
    // once the socket is empty. On failure hooks_ stays null, and the destructor has nothing to
    // undo.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, hooks->sockets) != 0) return;
    writeSocket = hooks->sockets[0];
    const int readSocket = hooks->sockets[1];
    hooks->notifier = std::make_unique<QSocketNotifier>(readSocket, QSocketNotifier::Read);
    connect(hooks->notifier.get(), &QSocketNotifier::activated, this, [this, readSocket] {
        unsigned char byte = 0;
        while (read(readSocket, &byte, 1) == 1) emit received(byte);
    });
    struct sigaction action = {};
    action.sa_handler = &Handler;
    sigemptyset(&action.sa_mask);
    // System calls that a signal interrupts are resumed where the system allows it, instead of
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &hooks->previous[i]);
    hooks_ = std::move(hooks);
}

TerminationSignals::~TerminationSignals() {
    if (!hooks_) return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &hooks_->previous[i], nullptr);
    writeSocket = -1;
    // The notifier goes before its descriptor is closed, so that Qt never watches a closed or
    // reused one.
    hooks_->notifier.reset();
    close(hooks_->sockets[0]);
    close(hooks_->sockets[1]);
}

}  // namespace orvel
