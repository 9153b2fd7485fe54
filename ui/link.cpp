#include "ui/link.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QUrl>

#include "dialog/window_texts.h"
#include "ui/link_accessibility.h"
#include "ui/platform_services.h"

namespace orvel {

CLink::CLink(QWidget* parent) : QLabel(parent) { InstallLinkAccessibility(); }

void CLink::PreSubclassWindow(PlatformServices& services) {
    services_ = &services;
    setMouseTracking(true);  // hover needs moves without a button held
    // Tab reaches the link; Enter or Space opens it.
    setFocusPolicy(Qt::StrongFocus);
    normalFont_ = font();
    normalFont_.setUnderline(false);
    setFont(normalFont_);
    hoverFont_ = font();
    hoverFont_.setUnderline(true);
    SetTooltipText(text());
    RegisterTooltip();
    target = text();
}

void CLink::SetTooltipText(const QString& text) {
    tooltipText = tooltipOn == 0 ? text : QString::fromStdString(LinkTooltipText(text.toStdString()));
}

void CLink::RegisterTooltip() { setToolTip(tooltipText); }

void CLink::LoadLinkCursor() {
    if (linkCursor_) return;
    linkCursor_ = QCursor(Qt::PointingHandCursor);
    setCursor(*linkCursor_);
}

void CLink::OnClicked() {
    if (services_) services_->OpenAddress(QUrl(target));
}

bool CLink::event(QEvent* event) {
    // Tooltip messages reach the tooltip only while it is on.
    if (event->type() == QEvent::ToolTip && tooltipOn == 0) return true;
    return QLabel::event(event);
}

void CLink::mouseMoveEvent(QMouseEvent* event) {
    OnMouseMove();
    QLabel::mouseMoveEvent(event);
}

void CLink::OnMouseMove() {
    hovering_ = true;
    setFont(hoverFont_);
    hoverTimer_.start(kHoverTimerMs, this);
    LoadLinkCursor();
}

void CLink::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) OnClicked();
}

void CLink::keyPressEvent(QKeyEvent* event) {
    // Taken here, Enter opens the link instead of pressing the dialog's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        OnClicked();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void CLink::focusInEvent(QFocusEvent* event) {
    // The focused link looks hovered, so the keyboard user sees where Enter goes.
    setFont(hoverFont_);
    QLabel::focusInEvent(event);
}

void CLink::focusOutEvent(QFocusEvent* event) {
    if (!hovering_) setFont(normalFont_);
    QLabel::focusOutEvent(event);
}

void CLink::timerEvent(QTimerEvent* event) {
    if (event->timerId() == hoverTimer_.timerId()) {
        OnTimer();
        return;
    }
    QLabel::timerEvent(event);
}

void CLink::OnTimer() {
    if (!rect().contains(mapFromGlobal(QCursor::pos()))) {
        hovering_ = false;
        hoverTimer_.stop();
        setFont(hasFocus() ? hoverFont_ : normalFont_);
    }
}

// The dialog's own background: a link is text on it, not a patch of another colour.
void CLink::OnEraseBkgnd(QPainter& painter) const { painter.fillRect(rect(), palette().color(backgroundRole())); }

void CLink::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    OnEraseBkgnd(painter);
    // The palette's link colour, hovered or not, so that it reads on the scheme's background.
    painter.setPen(palette().color(QPalette::Link));
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), text(), QPalette::NoRole);
}

}  // namespace orvel
