#pragma once
#include <QAccessible>
#include <QString>

class QWidget;

namespace orvel {

// Has a screen reader speak a new result while the keyboard focus stays in the expression box.
// Qt has no announcement on Linux, and what screen readers present there from a control that is
// not focused is a notification that shows: each text shows as a notification of its own, its
// text as its label (what they keep in their notification list and flash on a braille display).
// Nothing is made while no assistive tool listens.
class ResultAnnouncer {
public:
    explicit ResultAnnouncer(QWidget& window) : window_(window) {}
    ~ResultAnnouncer();
    ResultAnnouncer(const ResultAnnouncer&) = delete;
    ResultAnnouncer& operator=(const ResultAnnouncer&) = delete;

    // Shows a result as spoken (dialog/spoken_result.h: SpokenResult, which names the part of the
    // expression a hint selected: a screen reader speaks the selection of the focused box only
    // when it notices it change, which it does not always), once the current event is handled, so
    // that it follows the focus and selection changes of the same command; of several within one
    // event, the last.
    void Announce(const QString& spoken);

private:
    void ShowPending();
    void RemoveShown();

    QWidget& window_;
    QString pending_;
    bool posted_ = false;
    // The notification shown last and its label; they live until the next one, so that a screen
    // reader that reads them a little later still finds them.
    QAccessible::Id notification_ = 0;
    QAccessible::Id label_ = 0;
};

}  // namespace orvel
