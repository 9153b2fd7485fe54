#pragma once
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "ui/platform_services.h"

namespace orvel {

// Platform services that record what the window asks for and answer modal questions from
// prepared choices, so that nothing modal ever waits for a user.
class RecordingServices : public PlatformServices {
public:
    void ShowErrorBox(QWidget* owner, const QString& caption, const QString& text) override;
    void Beep() override;
    bool OpenAddress(const QUrl& address) override;
    QRect DesktopRect() override;
    QList<ScreenGeometry> Screens() override;
    void AskFrameMargins(QWidget& window) override;
    QMargins ExpectedFrameMargins() override;
    QAction* TrackPopupMenu(QMenu& menu, QPoint screenPoint) override;
    std::optional<QFont> ChooseFont(QWidget* parent, const QFont& current) override;

    // Each box as "caption|text".
    QStringList boxes;
    std::vector<QWidget*> boxOwners;
    int beeps = 0;
    std::vector<QUrl> opened;
    // Whether a handler takes the addresses.
    bool handlerFound = true;
    QRect desktop{100, 50, 1280, 1024};
    // The primary alone, all of it available, unless a test adds screens.
    QList<ScreenGeometry> screens{{desktop, desktop}};
    // A title bar and thin borders, as a window manager adds them.
    QMargins frameMargins{3, 23, 3, 3};

    // The label of the item to pick when the menu shows; empty closes it without a choice.
    QString menuChoice;
    std::vector<QPoint> menuPoints;
    // The font to answer the font dialog with; nothing answers Cancel.
    std::optional<QFont> fontChoice;
    std::vector<QFont> fontDialogStarts;
};

}  // namespace orvel
