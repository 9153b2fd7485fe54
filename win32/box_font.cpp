#include "win32/box_font.h"

#include <algorithm>
#include <string>

#include "state/face_name.h"
#include "state/wide_text_windows.h"

namespace orvel {

namespace {

constexpr int kStoredDpi = 96;

}  // namespace

LOGFONTW LogFontAtDpi(const FontDescription& description, UINT dpi) {
    LOGFONTW font{};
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
    SetFaceName(description, NarrowToUtf8(std::wstring_view(font.lfFaceName, wcsnlen(font.lfFaceName, LF_FACESIZE))));
    return description;
}

}  // namespace orvel
