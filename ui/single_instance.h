#pragma once
#include <QByteArray>

#include <memory>
#include <thread>

#include "ui/launch_request.h"

namespace orvel {

class ApplicationAdaptor;

// What a later start of Orvel asks of the running window.
class LaunchTarget {
public:
    virtual ~LaunchTarget() = default;
    virtual void Summon(const LaunchRequest& request) = 0;
};

// One Orvel per desktop session and state file. The first start owns a well-known name on the
// session bus and answers org.freedesktop.Application there; a later start on the same display
// with the same state file finds the name taken, hands its request over and ends at once, having
// shown nothing. The bus is asked beside the window toolkit's own start, so that neither waits for
// the other. Without a session bus, or when the running Orvel does not answer or has another
// display or state file, a start runs a window of its own as before.
class SingleInstance {
public:
    // display: the desktop the request asks for the window on.
    SingleInstance(const LaunchRequest& request, const QByteArray& display);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Waits for the bus's answer, before the window shows; from then on, requests of later starts
    // go to target, and one that came before goes to it now.
    void Serve(LaunchTarget& target);

private:
    // Lives on the window's thread, which takes the calls.
    std::unique_ptr<ApplicationAdaptor> adaptor_;
    // Set by claim_, read once it has ended.
    bool ownsName_ = false;
    std::thread claim_;
};

}  // namespace orvel
