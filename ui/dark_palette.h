#pragma once
#include <QColor>
#include <QPalette>

#include "dialog/scheme_colours.h"

namespace orvel {

// The window's dark colours (dialog/scheme_colours.h) as a palette for the Fusion style.
QPalette DarkPalette();

// A Qt colour as the toolkit-free rules take it.
Rgb RgbOf(const QColor& colour);

// Whether the palette draws its window's text lighter than the window.
bool IsDarkPalette(const QPalette& palette);

}  // namespace orvel
