#pragma once
#include <QObject>

#include <memory>

namespace orvel {

// Turns the system's requests to end the program (SIGTERM, SIGINT and SIGHUP) into a Qt signal on
// the event loop. One instance at a time; the previous handlers come back when it is destroyed.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // False when the handlers could not be installed.
    bool installed() const { return hooks_ != nullptr; }

signals:
    void received(int signalNumber);

private:
    struct Hooks;  // what the system's own mechanism needs
    std::unique_ptr<Hooks> hooks_;
};

}  // namespace orvel
