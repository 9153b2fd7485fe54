/*
 * Paints Fusion's faint outlines and marks in colours worked out from the option's own palette.
 * The helpers turn a palette role into a drawing colour through PartColour. The three draw
 * overrides either replace Fusion's drawing of a part (check box, radio button, plain menu
 * separator) or let Fusion draw first and lay a line over the result. The class keeps no state
 * between paints. SetApplicationStyle installs it, and DrawingStyleName looks beneath a proxy for
 * the name of the style that draws.
 */
#include "ui/part_contrast_style.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

#include "dialog/scheme_colours.h"
#include "ui/dark_palette.h"

namespace orvel {

namespace {

// Serves both as the key the base style is created from and as the name SetApplicationStyle
// compares without regard to case.
const QString kFusion = QStringLiteral("fusion");

QColor ToColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

// What a part sits on: the window, a box, a button, the menu (a box's colour, a shade lighter).
Rgb PartOn(const QPalette& palette, QPalette::ColorRole ink) {
    return PartColour(RgbOf(palette.color(ink)), {RgbOf(palette.color(QPalette::Window)),
                                                  RgbOf(palette.color(QPalette::Base)),
                                                  RgbOf(palette.color(QPalette::Button))});
}

QColor LineColour(const QPalette& palette) { return ToColor(PartOn(palette, QPalette::WindowText)); }

// A frame with the keyboard in it, or the default button's, in the selection's colour where that
// reads on the window; otherwise as any frame, which is never fainter.
QColor FrameColour(const QStyleOption& option, bool marked) {
    if (marked) {
        const Rgb highlight = PartOn(option.palette, QPalette::Highlight);
        // The highlight is measured after PartOn has worked on it, and against the window's colour
        // alone; below kPartContrast the function falls through to the line colour.
        if (ContrastRatio(highlight, RgbOf(option.palette.color(QPalette::Window))) >= kPartContrast) {
            return ToColor(highlight);
        }
    }
    return LineColour(option.palette);
}

// Qt sets State_KeyboardFocusChange when the focus last moved by keyboard, so a check box or radio
// button focused by a click keeps its plain frame.
bool HasKeyboardFocus(const QStyleOption& option) {
    return option.state.testFlag(QStyle::State_HasFocus) && option.state.testFlag(QStyle::State_KeyboardFocusChange);
}

// A frame one pixel wide inside rect, drawn without smoothing so that it keeps its full colour
// at any scale.
void DrawFrame(QPainter& painter, const QRectF& rect, const QColor& colour) {
    // Strips are filled instead of stroking a pen, which would straddle the edge. QRectF's
    // bottom() and right() lie just past the last pixel, hence the 1 taken off: in a 13 by 13 rect
    // at 0,0 the bottom strip covers y from 12 to 13.
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), 1), colour);
    painter.fillRect(QRectF(rect.left(), rect.bottom() - 1, rect.width(), 1), colour);
    painter.fillRect(QRectF(rect.left(), rect.top(), 1, rect.height()), colour);
    painter.fillRect(QRectF(rect.right() - 1, rect.top(), 1, rect.height()), colour);
}

void DrawCheckBox(const QStyleOptionButton& box, QPainter& painter) {
    const QPalette& palette = box.palette;
    const QRectF outer(box.rect);
    const QRectF inner = outer.adjusted(1, 1, -1, -1);
    const bool pressed = box.state.testFlag(QStyle::State_Sunken);
    painter.fillRect(inner, pressed ? palette.color(QPalette::Button) : palette.color(QPalette::Base));
    DrawFrame(painter, outer, FrameColour(box, HasKeyboardFocus(box)));

    const QColor mark = palette.color(QPalette::Text);
    // The partly checked state is tested before On and gets a square. With an inner side of 11 the
    // inset is 2.75, leaving a square of 5.5; below a side of 8 the minimum inset of 2 applies.
    if (box.state.testFlag(QStyle::State_NoChange)) {
        const qreal inset = std::max<qreal>(2, inner.width() * 0.25);
        painter.fillRect(inner.adjusted(inset, inset, -inset, -inset), mark);
    } else if (box.state.testFlag(QStyle::State_On)) {
        // The tick's points are fractions of the width in both directions, which fits a square
        // box. With a side of 11 it runs from 2.2,5.5 through 4.62,8.25 to 8.8,2.42, drawn with a
        // pen 1.76 wide.
        const qreal side = inner.width();
        QPainterPath tick;
        tick.moveTo(inner.left() + side * 0.2, inner.top() + side * 0.5);
        tick.lineTo(inner.left() + side * 0.42, inner.top() + side * 0.75);
        tick.lineTo(inner.left() + side * 0.8, inner.top() + side * 0.22);
        // Smoothing is turned on only here, after the frame's strips are filled, so that they stay
        // sharp while the slanted strokes get soft edges.
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(mark, std::max<qreal>(1.5, side * 0.16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    }
}

void DrawRadioButton(const QStyleOption& option, QPainter& painter) {
    const qreal side = std::min(option.rect.width(), option.rect.height());
    // QRect's center() names the middle pixel, not the point halfway across, so half a pixel is
    // given back: for a 13 by 13 rect at 0,0 it is 6,6, and the circle starts at 6 - (6.5 - 0.5) =
    // 0.
    const QRectF outer(QPointF(option.rect.center()) - QPointF(side / 2 - 0.5, side / 2 - 0.5), QSizeF(side, side));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    // The ring is made of two filled discs: this one in the frame's colour, then a smaller one
    // over it that leaves 1.2 showing around the edge. Swapping them would hide the inner disc.
    painter.setBrush(FrameColour(option, HasKeyboardFocus(option)));
    painter.drawEllipse(outer);
    painter.setBrush(option.state.testFlag(QStyle::State_Sunken) ? option.palette.color(QPalette::Button)
                                                                 : option.palette.color(QPalette::Base));
    painter.drawEllipse(outer.adjusted(1.2, 1.2, -1.2, -1.2));
    if (option.state.testFlag(QStyle::State_On)) {
        painter.setBrush(option.palette.color(QPalette::Text));
        // With a side of 13 the inset is 3.9, which leaves a dot 5.2 across.
        const qreal inset = side * 0.3;
        painter.drawEllipse(outer.adjusted(inset, inset, -inset, -inset));
    }
}

}  // namespace

PartContrastStyle::PartContrastStyle() : QProxyStyle(kFusion) {}

void PartContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const {
    // The cases below change pen, brush, smoothing and origin, so they must leave by break, not
    // return, to reach the matching restore.
    painter->save();
    switch (element) {
    case PE_IndicatorCheckBox:
        // The cast gives null for an option of another type; Fusion then draws the part.
        if (const auto* box = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            DrawCheckBox(*box, *painter);
        } else {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
        break;
    case PE_IndicatorRadioButton:
        DrawRadioButton(*option, *painter);
        break;
    // Fusion's own frame, then the same outline again in a colour that reads.
    case PE_FrameLineEdit:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->setRenderHint(QPainter::Antialiasing, true);
        // Moving by half a pixel centres the one-pixel pen on pixels, and the rect is one shorter
        // to stay inside: a box 100 wide is outlined from 0.5 to 99.5.
        painter->translate(0.5, 0.5);
        // Unlike check boxes, a line edit is marked for focus however it arrived, a click
        // included.
        painter->setPen(FrameColour(*option, option->state.testFlag(State_HasFocus)));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(option->rect.adjusted(0, 0, -1, -1)), 2, 2);
        break;
    case PE_PanelButtonCommand: {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        // A disabled default button is framed like an ordinary one. If the option is no button
        // option, both flags are false and the frame is still drawn.
        const bool isDefault = button && button->features.testFlag(QStyleOptionButton::DefaultButton) &&
                               option->state.testFlag(State_Enabled);
        const bool flat = button && button->features.testFlag(QStyleOptionButton::Flat);
        // A flat button gets an outline only while pressed or switched on.
        if (flat && !option->state.testAnyFlags(State_Sunken | State_On)) break;
        painter->setRenderHint(QPainter::Antialiasing, true);
        // The shift is upwards here, but the rect's top is lowered by one to match: a button 24
        // high is outlined from 0.5 to 23.5.
        painter->translate(0.5, -0.5);
        painter->setPen(FrameColour(*option, isDefault || HasKeyboardFocus(*option)));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(option->rect.adjusted(0, 1, -1, 0)), 2, 2);
        break;
    }
    case PE_PanelMenu:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->setPen(LineColour(option->palette));
        painter->setBrush(Qt::NoBrush);
        // An outline drawn with a one-pixel pen covers one pixel more than its rect's width and
        // height, so the rect is shrunk to keep the right and bottom lines inside.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        break;
    case PE_Frame:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // A drop-down list's frame is drawn as a menu, above.
        if (widget && widget->inherits("QComboBoxPrivateContainer")) break;
        painter->setPen(LineColour(option->palette));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        break;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        break;
    }
    painter->restore();
}

void PartContrastStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // Only a separator without text is drawn here; one with a title goes to Fusion, which has the
    // text to draw as well.
    if (element != CE_MenuItem || !item || item->menuItemType != QStyleOptionMenuItem::Separator ||
        !item->text.isEmpty()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // A separator: a line across the menu, clear of its edges, as Fusion places it, one pixel
    // high at the normal scale and as many more as the scale is larger, as the box frames are.
    constexpr int kMargin = 5;
    const QRect& rect = item->rect;
    // In an item 200 wide starting at 0 the line covers x from 5 to 194, five pixels clear at both
    // ends.
    painter->fillRect(QRect(rect.left() + kMargin, rect.center().y(), rect.width() - 2 * kMargin, 1),
                      LineColour(option->palette));
}

void PartContrastStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                           QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control != CC_ScrollBar) return;
    // The handle, which Fusion shades only a little apart from its groove.
    const QRect handle = subControlRect(control, option, SC_ScrollBarSlider, widget);
    // Returning before save keeps the painter's save and restore paired.
    if (handle.isEmpty()) return;
    painter->save();
    DrawFrame(*painter, QRectF(handle), LineColour(option->palette));
    painter->restore();
}

QString DrawingStyleName(const QStyle* style) {
    // A null style fails the cast and gives an empty name. The name is in lower case, which
    // SetApplicationStyle's comparison relies on.
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
    return style ? style->name().toLower() : QString();
}

void SetApplicationStyle(const QString& name) {
    const bool fusion = name.compare(kFusion, Qt::CaseInsensitive) == 0;
    // The type is tested, not the name: plain Fusion also reports "fusion" but still has to be
    // replaced.
    if (fusion && dynamic_cast<const PartContrastStyle*>(QApplication::style())) return;
    if (!fusion && DrawingStyleName(QApplication::style()) == name.toLower()) return;
    if (fusion) {
        // The application takes ownership of the style it is given and deletes the one it
        // replaces.
        QApplication::setStyle(new PartContrastStyle);
    } else {
        QApplication::setStyle(name);
    }
}

}  // namespace orvel
