#pragma once
#include <QMargins>

#include <chrono>
#include <optional>

class QWidget;

namespace orvel {

// The frame the window manager will put around a window once it is shown, known before it is
// shown, so that the window can be placed by its outer rectangle without a jump after it appears.
// The question goes out when this is made, for the window's own native window, which is created
// then; the answer is waited for when it is first wanted: the window manager answers while the
// window is being built. Empty where the desktop cannot tell.
class FrameMarginsQuestion {
public:
    explicit FrameMarginsQuestion(QWidget& window);
    ~FrameMarginsQuestion();
    FrameMarginsQuestion(const FrameMarginsQuestion&) = delete;
    FrameMarginsQuestion& operator=(const FrameMarginsQuestion&) = delete;

    QMargins Answer();

private:
    QWidget& window_;
    // Set when an X11 window manager was asked: how long its answer is waited for.
    std::optional<std::chrono::steady_clock::time_point> giveUp_;
};

}  // namespace orvel
