#pragma once
#include <QBasicTimer>
#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QString>

#include <optional>

namespace orvel {

class PlatformServices;

// A static text that shows itself as a hyperlink: the palette's link colour, underlined while the mouse is over it, a
// hand cursor, a tooltip, and a click opens its target.
class CLink : public QLabel {
    Q_OBJECT
public:
    explicit CLink(QWidget* parent = nullptr);

    // Attaches the link to its text and font as the form made them; clicks go to services.
    void PreSubclassWindow(PlatformServices& services);
    void SetTooltipText(const QString& text);
    // Registers the link with its tooltip under the current tooltip text.
    void RegisterTooltip();
    void LoadLinkCursor();
    void OnClicked();

    bool hovering() const { return hovering_; }

    // Set by the owner after attaching.
    int tooltipOn = 1;
    QString tooltipText;
    QString target;

    // How often a hovered link looks whether the mouse has left it.
    static constexpr int kHoverTimerMs = 100;

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnMouseMove();
    void OnTimer();
    void OnEraseBkgnd(QPainter& painter) const;

    PlatformServices* services_ = nullptr;
    QFont normalFont_;
    QFont hoverFont_;
    std::optional<QCursor> linkCursor_;
    bool hovering_ = false;
    QBasicTimer hoverTimer_;
};

}  // namespace orvel
