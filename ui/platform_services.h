#pragma once
#include <QFont>
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QUrl>

#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace orvel {

// A screen in screen coordinates: all of it, and the part a window may take (less the panels).
struct ScreenGeometry {
    QRect bounds;
    QRect available;
};

// What the window asks of the desktop. The product talks to Qt through QtPlatformServices; the
// tests record the calls instead, so modal boxes and menus never block them.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // A modal message box with the error icon and a single OK button, owned by owner.
    virtual void ShowErrorBox(QWidget* owner, const QString& caption, const QString& text) = 0;
    // The desktop's default beep.
    virtual void Beep() = 0;
    // Opens an address in the desktop's handler for it; false when none could be started (an
    // empty address, no handler).
    virtual bool OpenAddress(const QUrl& address) = 0;
    // The primary screen's work area (the screen less the desktop's panels) in screen coordinates.
    virtual QRect DesktopRect() = 0;
    // Every screen, the primary among them.
    virtual QList<ScreenGeometry> Screens() = 0;
    // Asks for the frame the window manager will add around window, whose native window it creates;
    // the answer comes from ExpectedFrameMargins, which waits for it, before the window is first shown.
    virtual void AskFrameMargins(QWidget& window) = 0;
    virtual QMargins ExpectedFrameMargins() = 0;

    // Shows menu with its top-left corner at screenPoint until it closes; the chosen item or null.
    virtual QAction* TrackPopupMenu(QMenu& menu, QPoint screenPoint) = 0;
    // The font dialog preselected to current: the chosen font on OK, nothing on Cancel.
    virtual std::optional<QFont> ChooseFont(QWidget* parent, const QFont& current) = 0;
};

}  // namespace orvel
