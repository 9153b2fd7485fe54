/*
 * Calls are noted in public fields and answered at once from other public fields, so a test sets
 * the answers before it acts and reads the notes afterwards. A menu choice is given as a label and
 * looked up in the menu passed in, so the action returned belongs to that menu.
 */
#include "recording_services.h"

#include <QAction>
#include <QMenu>

namespace orvel {

namespace {

// Searches depth first and returns the first match. An item that opens a submenu is searched but
// never matched by its own label, and null means that no item fits.
QAction* FindItem(const QMenu& menu, const QString& label) {
    for (QAction* item : menu.actions()) {
        if (QMenu* submenu = item->menu()) {
            if (QAction* found = FindItem(*submenu, label)) return found;
        } else if (!item->isSeparator() && item->text() == label) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace

void RecordingServices::ShowErrorBox(QWidget* owner, const QString& caption, const QString& text) {
    boxes.append(caption + QLatin1Char('|') + text);
    boxOwners.push_back(owner);
}

void RecordingServices::Beep() { ++beeps; }

bool RecordingServices::OpenAddress(const QUrl& address) {
    opened.push_back(address);
    return handlerFound;
}

QRect RecordingServices::DesktopRect() { return desktop; }

QList<ScreenGeometry> RecordingServices::Screens() { return screens; }

void RecordingServices::AskFrameMargins(QWidget& /*window*/) {}

QMargins RecordingServices::ExpectedFrameMargins() { return frameMargins; }

QAction* RecordingServices::TrackPopupMenu(QMenu& menu, QPoint screenPoint) {
    menuPoints.push_back(screenPoint);
    return menuChoice.isEmpty() ? nullptr : FindItem(menu, menuChoice);
}

std::optional<QFont> RecordingServices::ChooseFont(QWidget* /*parent*/, const QFont& current) {
    fontDialogStarts.push_back(current);
    return fontChoice;
}

}  // namespace orvel
