/*
 * Converts between a stored font description, kept at 96 dots per inch, and a LOGFONTW at a given
 * dpi, and measures how wide an edit box must be for given texts. The two conversions mirror each
 * other field by field: only height and width are scaled, the other numbers are copied, and the
 * face name changes between UTF-8 and UTF-16. The measuring stands apart from them and takes a
 * font already made.
 */
#include "win32/box_font.h"

#include <algorithm>
#include <string>

#include "state/face_name.h"
#include "text/wide_text_windows.h"

namespace orvel {

namespace {

constexpr int kStoredDpi = 96;

}  // namespace

LOGFONTW LogFontAtDpi(const FontDescription& description, UINT dpi) {
    LOGFONTW font{};
    // MulDiv rounds to the nearest whole number and keeps the sign: at 144 dpi a height of -13
    // becomes -20, and DescriptionOfLogFont turns that back into -13.
    font.lfHeight = MulDiv(description.height, static_cast<int>(dpi), kStoredDpi);
    font.lfWidth = MulDiv(description.width, static_cast<int>(dpi), kStoredDpi);
    font.lfEscapement = description.escapement;
    font.lfOrientation = description.orientation;
    font.lfWeight = description.weight;
    font.lfItalic = description.italic;
    font.lfUnderline = description.underline;
    font.lfStrikeOut = description.strikeOut;
    font.lfCharSet = description.charSet;
    font.lfOutPrecision = description.outPrecision;
    font.lfClipPrecision = description.clipPrecision;
    font.lfQuality = description.quality;
    font.lfPitchAndFamily = description.pitchAndFamily;
    const std::wstring face = WidenUtf8(FaceName(description));
    // At most 31 units are copied, so the zeroed array keeps its closing null.
    const std::size_t length = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
    std::copy_n(face.begin(), length, font.lfFaceName);
    return font;
}

FontDescription DescriptionOfLogFont(const LOGFONTW& font, UINT dpi) {
    FontDescription description;
    description.height = MulDiv(font.lfHeight, kStoredDpi, static_cast<int>(dpi));
    description.width = MulDiv(font.lfWidth, kStoredDpi, static_cast<int>(dpi));
    description.escapement = font.lfEscapement;
    description.orientation = font.lfOrientation;
    description.weight = font.lfWeight;
    description.italic = font.lfItalic;
    description.underline = font.lfUnderline;
    description.strikeOut = font.lfStrikeOut;
    description.charSet = font.lfCharSet;
    description.outPrecision = font.lfOutPrecision;
    description.clipPrecision = font.lfClipPrecision;
    description.quality = font.lfQuality;
    description.pitchAndFamily = font.lfPitchAndFamily;
    // The bounded length stops at the array's end if it holds no null.
    SetFaceName(description, NarrowToUtf8(std::wstring_view(font.lfFaceName, wcsnlen(font.lfFaceName, LF_FACESIZE))));
    return description;
}

int BoxWidthFor(HWND box, HFONT font, const std::vector<std::u16string>& texts) {
    HDC context = GetDC(box);
    const HGDIOBJ previous = SelectObject(context, font);
    int widest = 0;
    for (const std::u16string& text : texts) {
        SIZE extent{};
        GetTextExtentPoint32W(context, reinterpret_cast<const wchar_t*>(text.c_str()), static_cast<int>(text.size()),
                              &extent);
        widest = std::max(widest, static_cast<int>(extent.cx));
    }
    SelectObject(context, previous);
    ReleaseDC(box, context);
    // The box's frame and the margins the font gives it lie outside the rectangle its text takes;
    // one pixel more keeps the caret after the last character in view.
    RECT outer;
    RECT text;
    GetWindowRect(box, &outer);
    SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    // With a widest text of 100 pixels, a box of 120 and a text rectangle of 110, this gives 100 +
    // 120 - 110 + 1 = 111.
    return widest + (outer.right - outer.left) - (text.right - text.left) + 1;
}

}  // namespace orvel
