#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "state/window_state.h"

namespace orvel {

// A stored font description is measured at 96 dots per inch, as on every platform; on a screen
// with more dots the font is made larger by the same ratio, so a state file means the same font
// everywhere.
LOGFONTW LogFontAtDpi(const FontDescription& description, UINT dpi);
FontDescription DescriptionOfLogFont(const LOGFONTW& font, UINT dpi);

// How wide the edit control box must be, frame and margins included, to show each of texts whole
// in font without scrolling.
int BoxWidthFor(HWND box, HFONT font, const std::vector<std::u16string>& texts);

}  // namespace orvel
