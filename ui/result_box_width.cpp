#include "ui/result_box_width.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <string>

#include "dialog/result_box_texts.h"

namespace orvel {

namespace {

// The line edit's own style option, which it keeps to itself.
struct StyleOptionOf : QLineEdit {
    using QLineEdit::initStyleOption;
};

// A line edit keeps this much clear at either side of its text, and scrolls a text whose width
// and one pixel for the caret do not fit between.
constexpr int kSideMargin = 2;
constexpr int kCaret = 1;

}  // namespace

int ResultBoxWidth(const QLineEdit& box, const Translation& translation) {
    QStyleOptionFrame option;
    (box.*&StyleOptionOf::initStyleOption)(&option);
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const QMargins textMargins = box.textMargins();
    const int margins =
        box.width() - contents.width() + textMargins.left() + textMargins.right() + 2 * kSideMargin + kCaret;
    const QFontMetricsF metrics(box.font());
    qreal widest = 0;
    for (const std::u16string& text : ResultBoxTexts(translation)) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdU16String(text)));
    }
    return static_cast<int>(std::ceil(widest)) + margins;
}

}  // namespace orvel
