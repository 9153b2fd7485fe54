/*
 * Gets the width each button needs from the current style and font, has FitButtons work out the
 * row's spans, then moves the three widgets to them.
 */
#include "ui/bottom_row_fit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "dialog/bottom_row.h"

namespace orvel {

namespace {

RowSpan SpanOf(const QWidget& control) { return {control.x(), control.width()}; }

void Place(QWidget& control, RowSpan span) { control.setGeometry(span.left, control.y(), span.width, control.height()); }

}  // namespace

int NeededWidth(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    // The style lays out its contents within the button's present size, so the difference in
    // widths is its frame: 80 wide with 72 of contents adds 8 to the text.
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    // The mnemonic's "&" takes no room: it underlines the letter after it.
    return button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width() + button.width() - contents.width();
}

void FitBottomRowButtons(QPushButton& menuButton, QLineEdit& resultBox, QPushButton& resultButton) {
    // Both needed widths are measured before Place changes any width they are computed from.
    const BottomRow fitted = FitButtons({SpanOf(menuButton), SpanOf(resultBox), SpanOf(resultButton)},
                                        NeededWidth(menuButton), NeededWidth(resultButton));
    Place(menuButton, fitted.menuButton);
    Place(resultBox, fitted.resultBox);
    Place(resultButton, fitted.resultButton);
}

}  // namespace orvel
