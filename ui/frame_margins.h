#pragma once
#include <QMargins>
#include <Qt>

#include <chrono>
#include <memory>
#include <optional>

class QWidget;

namespace orvel {

// The frame the window manager will put around a window of fixed size with the given flags once
// it is shown, known before it is shown, so that the window can be placed by its outer rectangle
// without a jump after it appears. The question goes out when this is made and the answer is
// waited for when it is first wanted: the window manager answers while the window is being
// built. Empty where the desktop cannot tell.
class FrameMarginsQuestion {
public:
    explicit FrameMarginsQuestion(Qt::WindowFlags flags);
    ~FrameMarginsQuestion();
    FrameMarginsQuestion(const FrameMarginsQuestion&) = delete;
    FrameMarginsQuestion& operator=(const FrameMarginsQuestion&) = delete;

    QMargins Answer();

private:
    // An unshown stand-in of the same kind: a created window would no longer be placed by its
    // frame's corner before it is shown.
    std::unique_ptr<QWidget> probe_;
    // Set when an X11 window manager was asked: how long its answer is waited for.
    std::optional<std::chrono::steady_clock::time_point> giveUp_;
};

}  // namespace orvel
