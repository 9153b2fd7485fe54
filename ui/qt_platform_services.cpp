#include "ui/qt_platform_services.h"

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

bool QtPlatformServices::OpenAddress(const QUrl& address) {
    // False without xdg-open or a browser Qt knows; a handler that starts and then fails is not seen.
    return !address.isEmpty() && QDesktopServices::openUrl(address);
}

QRect QtPlatformServices::DesktopRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QList<ScreenGeometry> QtPlatformServices::Screens() {
    // Qt gives every screen's place in the device-independent pixels that the window is moved in.
    QList<ScreenGeometry> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.append({screen->geometry(), screen->availableGeometry()});
    }
    return screens;
}

void QtPlatformServices::AskFrameMargins(QWidget& window) {
    frameQuestion_ = std::make_unique<FrameMarginsQuestion>(window);
}

QMargins QtPlatformServices::ExpectedFrameMargins() {
    if (!frameQuestion_) return {};
    const QMargins answer = frameQuestion_->Answer();
    frameQuestion_.reset();
    return answer;
}

QAction* QtPlatformServices::TrackPopupMenu(QMenu& menu, QPoint screenPoint) { return menu.exec(screenPoint); }

std::optional<QFont> QtPlatformServices::ChooseFont(QWidget* parent, const QFont& current) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, current, parent);
    if (!ok) return std::nullopt;
    return chosen;
}

}  // namespace orvel
