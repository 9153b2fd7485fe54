#pragma once
#include <QByteArray>

#include <memory>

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
// with the same state file hands its request over and ends. All
// of it happens before the window toolkit connects to the display, so that a later start costs
// little more than loading the program. Without a session bus, or when the running Orvel does not
// answer or has another display or state file, a start runs a window of its own as before.
class SingleInstance {
public:
    // display: the desktop the request asks for the window on.
    SingleInstance(const LaunchRequest& request, const QByteArray& display);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when the running Orvel took the request: this process then ends.
    bool HandedOver() const { return handedOver_; }

    // From now on, requests of later starts go to target; one that came before waits for it.
    void Serve(LaunchTarget& target);

private:
    bool handedOver_ = false;
    std::unique_ptr<ApplicationAdaptor> adaptor_;
};

}  // namespace orvel
