#pragma once
#include <windows.h>

#include "state/window_state.h"

namespace orvel {

// A stored font description is measured at 96 dots per inch, as on every platform; on a screen
// with more dots the font is made larger by the same ratio, so a state file means the same font
// everywhere.
LOGFONTW LogFontAtDpi(const FontDescription& description, UINT dpi);
FontDescription DescriptionOfLogFont(const LOGFONTW& font, UINT dpi);

}  // namespace orvel
