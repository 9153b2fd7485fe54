#include "ui/dialog_units.h"

#include <QFontMetrics>
#include <QWidget>

namespace orvel {

DialogBaseUnits BaseUnitsOf(const QFont& dialogFont) {
    const QFontMetrics metrics(dialogFont);
    // The average over both alphabets, rounded to the nearest pixel.
    const int alphabetWidth = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(alphabetWidth / 26 + 1) / 2, metrics.height()};
}

QRect MapDialogRect(const QRect& dialogUnits, DialogBaseUnits units) {
    return {dialogUnits.x() * units.cx / 4, dialogUnits.y() * units.cy / 8,
            dialogUnits.width() * units.cx / 4, dialogUnits.height() * units.cy / 8};
}

void LayOutInDialogUnits(QWidget& dialog) {
    const DialogBaseUnits units = BaseUnitsOf(dialog.font());
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) child->setGeometry(MapDialogRect(child->geometry(), units));
    }
    dialog.setFixedSize(MapDialogRect(QRect(QPoint(), dialog.size()), units).size());
}

}  // namespace orvel
