#include "ui/summoned_window.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "ui/orvel_dlg.h"
#include "ui/window_activation.h"

namespace orvel {

SummonedWindow::SummonedWindow(COrvelDlg& window) : window_(window) {}

QWidget* SummonedWindow::OpenBox() const {
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != &window_ ? modal : nullptr;
}

void SummonedWindow::Summon(const LaunchRequest& request) {
    if (request.expression) waitingExpression_ = request.expression;
    QWidget* box = OpenBox();
    BringForward(box ? *box : window_, request.startupId, request.activationToken);
    if (!box && !waitingExpression_) window_.SelectExpression();
    ComputeWhenFree();
}

bool SummonedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedBox_ && event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        watchedBox_ = nullptr;
        // Once the box's own loop has ended and handed control back.
        QMetaObject::invokeMethod(this, &SummonedWindow::ComputeWhenFree, Qt::QueuedConnection);
    }
    return false;
}

void SummonedWindow::ComputeWhenFree() {
    if (!waitingExpression_) return;
    // A menu runs a loop of its own too.
    if (QWidget* busy = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : OpenBox()) {
        if (watchedBox_ != busy) {
            watchedBox_ = busy;
            busy->installEventFilter(this);
        }
        return;
    }
    window_.ComputeExpression(*std::exchange(waitingExpression_, std::nullopt));
}

}  // namespace orvel
