#include "ui/qt_platform_services.h"

#include "ui/frame_margins.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontDialog>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>

namespace orvel {

void QtPlatformServices::ShowErrorBox(QWidget* owner, const QString& caption, const QString& text) {
    QMessageBox::critical(owner, caption, text);
}

void QtPlatformServices::Beep() { QApplication::beep(); }

void QtPlatformServices::OpenAddress(const QUrl& address) {
    if (!address.isEmpty()) QDesktopServices::openUrl(address);
}

QRect QtPlatformServices::DesktopRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins QtPlatformServices::ExpectedFrameMargins(const QWidget& window) { return orvel::ExpectedFrameMargins(window); }

QAction* QtPlatformServices::TrackPopupMenu(QMenu& menu, QPoint screenPoint) { return menu.exec(screenPoint); }

std::optional<QFont> QtPlatformServices::ChooseFont(QWidget* parent, const QFont& current) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, current, parent);
    if (!ok) return std::nullopt;
    return chosen;
}

}  // namespace orvel
