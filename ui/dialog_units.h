#pragma once
#include <QFont>

namespace orvel {

// The dialog font's average character width (cx) and height (cy): a dialog unit is cx/4 pixels
// across and cy/8 pixels down, so forms keep their proportions at any font size.
struct DialogBaseUnits {
    int cx = 0;
    int cy = 0;
};

DialogBaseUnits BaseUnitsOf(const QFont& dialogFont);

}  // namespace orvel
