#pragma once
#include <QPalette>

namespace orvel {

// The window's dark colours (dialog/scheme_colours.h) as a palette for the Fusion style.
QPalette DarkPalette();

// Whether the palette draws its window's text lighter than the window.
bool IsDarkPalette(const QPalette& palette);

}  // namespace orvel
