#include "ui/button_width.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace orvel {

int ButtonTextWidth(const QPushButton& button) {
    // The mnemonic's "&" takes no room: it underlines the letter after it.
    return button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
}

int ButtonMargin(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    // The style's frame, and the margin it keeps between the text and the contents' edges.
    return button.width() - contents.width() + button.style()->pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
}

int NeededWidth(const QPushButton& button) { return ButtonTextWidth(button) + ButtonMargin(button); }

}  // namespace orvel
