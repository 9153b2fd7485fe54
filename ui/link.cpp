#include "ui/link.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/link_accessibility.h"

namespace orvel {

CLink::CLink(QWidget* parent) : QLabel(parent) {
    InstallLinkAccessibility();
    // The scheme's own link colour reads on its window colour, dark or light; the label paints no
    // background of its own.
    setForegroundRole(QPalette::Link);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the link; Enter or Space opens it.
    setFocusPolicy(Qt::StrongFocus);
}

void CLink::setTarget(const QUrl& target, const QString& toolTip) {
    target_ = target;
    setToolTip(toolTip);
}

void CLink::activate() { emit activated(target_); }

void CLink::enterEvent(QEnterEvent* event) {
    hovering_ = true;
    underline(true);
    QLabel::enterEvent(event);
}

void CLink::leaveEvent(QEvent* event) {
    hovering_ = false;
    underline(hasFocus());
    QLabel::leaveEvent(event);
}

void CLink::focusInEvent(QFocusEvent* event) {
    // The focused link looks hovered, so the keyboard user sees where Enter goes.
    underline(true);
    QLabel::focusInEvent(event);
}

void CLink::focusOutEvent(QFocusEvent* event) {
    underline(hovering_);
    QLabel::focusOutEvent(event);
}

void CLink::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) activate();
}

void CLink::keyPressEvent(QKeyEvent* event) {
    // Taken here, Enter opens the link instead of pressing the dialog's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        activate();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void CLink::underline(bool on) {
    QFont shown = font();
    if (shown.underline() == on) return;
    shown.setUnderline(on);
    setFont(shown);
}

}  // namespace orvel
