#include "ui/dialog_units.h"

#include <QFontMetrics>

namespace orvel {

DialogBaseUnits BaseUnitsOf(const QFont& dialogFont) {
    const QFontMetrics metrics(dialogFont);
    // The average over both alphabets, rounded to the nearest pixel.
    const int alphabetWidth = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(alphabetWidth / 26 + 1) / 2, metrics.height()};
}

}  // namespace orvel
