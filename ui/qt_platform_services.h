/*
 * Carries out the window's requests to the desktop through Qt's dialogs, menus, screens and
 * address handler.
 */
#pragma once
#include <memory>

#include "ui/frame_margins.h"
#include "ui/platform_services.h"

namespace orvel {

class QtPlatformServices : public PlatformServices {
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

private:
    // Null until AskFrameMargins, and again once ExpectedFrameMargins has taken the answer;
    // reading without a new question gives empty margins.
    std::unique_ptr<FrameMarginsQuestion> frameQuestion_;
};

}  // namespace orvel
