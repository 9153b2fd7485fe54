#pragma once
#include <QProxyStyle>
#include <QString>

namespace orvel {

// The Fusion style with the lines and marks it draws faintly made plain (dialog/scheme_colours.h,
// PartColour): the frames of check boxes, radio buttons, boxes and buttons, and the menus'
// separators, scroll bars' handles. Fusion derives them from the window's colour, a shade darker, which in dark colours
// all but vanishes and in light ones reads at 2:1; everything else stays Fusion's.
class PartContrastStyle : public QProxyStyle {
public:
    PartContrastStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

// The name of the style that draws, a proxy's own style's: "fusion" also for PartContrastStyle.
QString DrawingStyleName(const QStyle* style);

// Sets the style named for the application: Fusion as PartContrastStyle, any other as it is.
void SetApplicationStyle(const QString& name);

}  // namespace orvel
