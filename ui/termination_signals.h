#pragma once
#include <QObject>

#include <csignal>
#include <iterator>

class QSocketNotifier;

namespace orvel {

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the event loop. The handler only writes
// one byte to a socket pair (async-signal-safe); the loop reads it and emits received(). One
// instance at a time; the previous handlers come back when it is destroyed.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // False when the socket pair could not be made; no handler is installed then.
    bool installed() const { return notifier_ != nullptr; }

signals:
    void received(int signalNumber);

private:
    static void Handler(int signalNumber);
    void OnReadable();

    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
    int sockets_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previous_[std::size(kSignals)] = {};
};

}  // namespace orvel
