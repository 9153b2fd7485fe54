#pragma once
#include <QLabel>
#include <QUrl>

class QEnterEvent;

namespace orvel {

// A text that reads as a hyperlink: the palette's link colour on the window's own background,
// underlined while the mouse is over it or while it has the focus, and a hand cursor. A click,
// Enter or Space activates it.
class CLink : public QLabel {
    Q_OBJECT
public:
    explicit CLink(QWidget* parent = nullptr);

    // Where the link leads, and the tooltip that says so.
    void setTarget(const QUrl& target, const QString& toolTip);
    QUrl target() const { return target_; }

    bool hovering() const { return hovering_; }

public slots:
    void activate();

signals:
    // Asks the owner to open target.
    void activated(const QUrl& target);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void underline(bool on);

    QUrl target_;
    bool hovering_ = false;
};

}  // namespace orvel
