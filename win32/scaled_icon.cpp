/*
 * Loads square program icons sized for a given dpi: side 16 at 144 dpi becomes 24 pixels.
 */
#include "win32/scaled_icon.h"

namespace orvel {

HICON LoadScaledIcon(int id, int sideAt96Dpi, UINT dpi) {
    const int side = MulDiv(sideAt96Dpi, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, side, side, LR_DEFAULTCOLOR));
}

}  // namespace orvel
