/*
 * Carries colours between Rgb and Qt: DarkPalette turns kDarkColours into a palette, and
 * IsDarkPalette turns a palette's window and text colours back into Rgb for IsDark to judge.
 */
#include "ui/dark_palette.h"

#include "dialog/scheme_colours.h"

namespace orvel {

namespace {

QColor ToColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

}  // namespace

// Alpha is dropped. QColor gives each channel as an int from 0 to 255, so the casts to eight bits
// lose nothing.
Rgb RgbOf(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

QPalette DarkPalette() {
    const SchemeColours& dark = kDarkColours;
    // Light, midlight, mid, dark and shadow (Fusion's frames and bevels) follow from the button.
    QPalette palette(ToColor(dark.button), ToColor(dark.window));
    const struct {
        QPalette::ColorRole role;
        Rgb colour;
    } roles[] = {
        {QPalette::Window, dark.window},
        {QPalette::WindowText, dark.windowText},
        {QPalette::Base, dark.base},
        {QPalette::AlternateBase, dark.window},
        {QPalette::Text, dark.text},
        {QPalette::PlaceholderText, dark.placeholderText},
        {QPalette::Button, dark.button},
        {QPalette::ButtonText, dark.buttonText},
        {QPalette::BrightText, dark.highlightedText},
        {QPalette::Highlight, dark.highlight},
        {QPalette::HighlightedText, dark.highlightedText},
        {QPalette::Link, dark.link},
        {QPalette::LinkVisited, dark.linkVisited},
        {QPalette::ToolTipBase, dark.toolTipBase},
        {QPalette::ToolTipText, dark.toolTipText},
    };
    for (const auto& entry : roles) palette.setColor(entry.role, ToColor(entry.colour));
    // This must follow the loop above: setColor without a group writes the active, inactive and
    // disabled colours alike, so in the other order disabled text would get the normal text
    // colours again. The remaining roles look the same in a disabled control as in an enabled one.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, ToColor(dark.disabledText));
    }
    return palette;
}

bool IsDarkPalette(const QPalette& palette) {
    return IsDark(RgbOf(palette.color(QPalette::Window)), RgbOf(palette.color(QPalette::WindowText)));
}

}  // namespace orvel
