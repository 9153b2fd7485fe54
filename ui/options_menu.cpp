// The options menu in Qt: built from the entries table, marked as the logic says, and shown
// below the Menu button.
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>

#include <vector>

#include "dialog/menu_commands.h"
#include "dialog/translation.h"
#include "ui/orvel_dlg.h"
#include "ui/platform_services.h"
#include "ui_orvel_dlg.h"

namespace orvel {

// Walks the flat table once, with a stack for the nesting: a start entry pushes a submenu, an end
// entry pops it, and items go into the menu on top. Items are also kept in radioItems_ or
// checkItems_, where the marking methods find them.
void COrvelDlg::BuildOptionsMenu() {
    // The menu being filled, innermost last, each with the radio group of its items.
    std::vector<std::pair<QMenu*, QActionGroup*>> open{{&optionsMenu_, nullptr}};
    for (const MenuEntry& entry : OptionsMenuEntries()) {
        QMenu& menu = *open.back().first;
        switch (entry.kind) {
        case MenuEntry::SubmenuStart: {
            QMenu* submenu = menu.addMenu(QCoreApplication::translate(kMenuContext, entry.label));
            // The submenu owns its group. The top level has none, so a radio item there is
            // exclusive only through MarkMenuItem.
            open.emplace_back(submenu, new QActionGroup(submenu));
            break;
        }
        case MenuEntry::SubmenuEnd:
            // The options menu itself stays on the stack, so open.back() is valid even after a
            // surplus end entry.
            if (open.size() > 1) open.pop_back();
            break;
        case MenuEntry::Separator:
            menu.addSeparator();
            break;
        case MenuEntry::Command:
        case MenuEntry::RadioItem:
        case MenuEntry::CheckItem: {
            QAction* item = menu.addAction(QString::fromStdString(MenuItemText(
                QCoreApplication::translate(kMenuContext, entry.label).toStdString(),
                QCoreApplication::translate(kMenuContext, CommandKeyText(entry.commandId).data()).toStdString())));
            // The id travels with the action: marking and TrackOptionsMenu both read it back from
            // here.
            item->setData(entry.commandId);
            if (entry.kind == MenuEntry::RadioItem) {
                item->setCheckable(true);
                if (QActionGroup* group = open.back().second) group->addAction(item);
                radioItems_.append(item);
            } else if (entry.kind == MenuEntry::CheckItem) {
                item->setCheckable(true);
                checkItems_.append(item);
            }
            break;
        }
        }
    }
}

// Touches only ids from firstId to lastId, both included. With 10, 12 and 11, item 11 is checked,
// 10 and 12 are unchecked, and 13 keeps its mark. An id outside the range clears the whole range.
void COrvelDlg::MarkMenuItem(int firstId, int lastId, long long commandId) {
    for (QAction* item : radioItems_) {
        const int id = item->data().toInt();
        if (id >= firstId && id <= lastId) item->setChecked(id == commandId);
    }
}

void COrvelDlg::ShowMenuCheck(int commandId, bool checked) {
    for (QAction* item : checkItems_) {
        if (item->data().toInt() == commandId) item->setChecked(checked);
    }
}

void COrvelDlg::OnMenuClicked() {
    // The button takes no focus from a click or its access key: the focus is still where it was.
    WindowControl focused = WindowControl::ExpressionBox;
    // The expression box is not tested: it is the answer when none of these four has the focus.
    for (const WindowControl control : {WindowControl::ResultBox, WindowControl::ResultButton, WindowControl::TopToggle,
                                        WindowControl::MenuButton}) {
        if (focusWidget() == &ControlWidget(control)) focused = control;
    }
    logic_.OnMenuButton(focused);
}

// Returns the chosen command's id, or nothing when the menu closes without a choice, so that no id
// has to stand for "none".
std::optional<int> COrvelDlg::TrackOptionsMenu() {
    // Global coordinates, since a popup is placed on the screen and not within the window.
    const QPoint bottomLeft = ui_->menuButton->mapToGlobal(QPoint(0, ui_->menuButton->height()));
    QAction* chosen = services_.TrackPopupMenu(optionsMenu_, bottomLeft);
    if (!chosen) return std::nullopt;
    return chosen->data().toInt();
}

}  // namespace orvel
