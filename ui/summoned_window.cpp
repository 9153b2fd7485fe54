/*
 * Carries a later start's request into the running window. Summon brings forward the box open over
 * the window, or the window itself when there is none, and then passes the expression to the
 * logic. While a box is open, an event filter waits for it to hide, so that the logic learns of
 * the closing.
 */
#include "ui/summoned_window.h"

#include <QByteArray>
#include <QEvent>
#include <QWidget>

#include "ui/orvel_dlg.h"
#include "ui/window_activation.h"

namespace orvel {

SummonedWindow::SummonedWindow(COrvelDlg& window) : window_(window) {}

void SummonedWindow::Summon(const LaunchRequest& request) {
    QWidget* box = window_.OpenBox();
    BringForward(box ? *box : window_, QByteArray::fromStdString(request.startupId),
                 QByteArray::fromStdString(request.activationToken));
    window_.logic().OnSummon(request.expression);
    // Comes after OnSummon, so that a box open once the logic has run is watched too.
    WatchOpenBox();
}

bool SummonedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedBox_ && event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        // Cleared before the queued call, whose WatchOpenBox then starts afresh with whatever box
        // is open by that time.
        watchedBox_ = nullptr;
        // Once the box's own loop has ended and handed control back.
        QMetaObject::invokeMethod(
            this,
            [this] {
                window_.logic().OnModalBoxClosed();
                WatchOpenBox();
            },
            Qt::QueuedConnection);
    }
    return false;
}

void SummonedWindow::WatchOpenBox() {
    QWidget* box = window_.OpenBox();
    // With no box open, or the same one still watched, the filter stays as it is.
    if (!box || watchedBox_ == box) return;
    if (watchedBox_) watchedBox_->removeEventFilter(this);
    watchedBox_ = box;
    box->installEventFilter(this);
}

}  // namespace orvel
