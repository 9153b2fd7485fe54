#pragma once
#include <QFont>
#include <QRect>

class QWidget;

namespace orvel {

// The dialog font's average character width (cx) and height (cy): a dialog unit is cx/4 pixels
// across and cy/8 pixels down, so forms keep their proportions at any font size.
struct DialogBaseUnits {
    int cx = 0;
    int cy = 0;
};

DialogBaseUnits BaseUnitsOf(const QFont& dialogFont);

QRect MapDialogRect(const QRect& dialogUnits, DialogBaseUnits units);

// The forms are drawn in dialog units: converts the geometry of dialog and of each of its child
// widgets to pixels with dialog's font, and fixes dialog's size.
void LayOutInDialogUnits(QWidget& dialog);

}  // namespace orvel
