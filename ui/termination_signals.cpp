/*
 * Carries SIGTERM, SIGINT and SIGHUP from a signal handler to the Qt event loop through a socket
 * pair. Handler writes the signal's number to one end, and the notifier on the other end has
 * OnReadable emit received for each byte.
 */
#include "ui/termination_signals.h"

#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace orvel {

namespace {

// Global because a signal handler gets no object; -1 means that there is nowhere to write.
volatile std::sig_atomic_t writeSocket = -1;

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets_) != 0) return;
    // Set before the handlers go in, so that the first signal already finds its socket.
    writeSocket = sockets_[0];
    notifier_ = new QSocketNotifier(sockets_[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::OnReadable);
    struct sigaction action = {};
    action.sa_handler = &TerminationSignals::Handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &previous_[i]);
}

TerminationSignals::~TerminationSignals() {
    if (!notifier_) return;
    // The old handlers come back first; only then can the notifier and the sockets go.
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
    writeSocket = -1;
    delete notifier_;
    close(sockets_[0]);
    close(sockets_[1]);
}

void TerminationSignals::Handler(int signalNumber) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    if (writeSocket >= 0) {
        // A full socket already holds a wake-up; losing this byte loses nothing.
        const ssize_t written = write(writeSocket, &byte, 1);
        static_cast<void>(written);
    }
    // write may change errno, which the interrupted code could be about to read.
    errno = savedErrno;
}

void TerminationSignals::OnReadable() {
    unsigned char byte = 0;
    while (read(sockets_[1], &byte, 1) == 1) emit received(byte);
}

}  // namespace orvel
