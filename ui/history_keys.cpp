#include "ui/history_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "ui/expression_history.h"

namespace orvel {

HistoryKeys::HistoryKeys(QLineEdit& box, ExpressionHistory& history) : QObject(&box), box_(box), history_(history) {
    box.installEventFilter(this);
}

bool HistoryKeys::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // With the keypad, the arrows of 8 and 2 count too; Shift, Ctrl or Alt make another key.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    std::optional<QString> text;
    if (key->key() == Qt::Key_Up) {
        text = history_.Previous(box_.text());
    } else if (key->key() == Qt::Key_Down) {
        text = history_.Next();
    } else {
        return false;
    }
    if (text) box_.setText(*text);  // setText puts the caret at the end
    return true;
}

}  // namespace orvel
