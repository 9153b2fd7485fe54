#include "ui/font_description.h"

#include <QFontInfo>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "state/face_name.h"

namespace orvel {

namespace {

// The window grows with the font of its boxes; a larger one would make it taller than a screen.
constexpr std::int64_t kLargestPixelSize = 400;

}  // namespace

QFont FontFromDescription(const FontDescription& description) {
    QFont font;
    const std::string_view face = FaceName(description);
    font.setFamily(QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size())));
    // Negative: the character height; positive: the cell height, which Qt's pixel size
    // approximates; zero: the default size.
    const std::int64_t height = std::abs(static_cast<std::int64_t>(description.height));
    if (height != 0) font.setPixelSize(static_cast<int>(std::min(height, kLargestPixelSize)));
    font.setWeight(description.weight == 0
                       ? QFont::Normal
                       : static_cast<QFont::Weight>(std::clamp<std::int32_t>(description.weight, 1, 1000)));
    font.setItalic(description.italic != 0);
    font.setUnderline(description.underline != 0);
    font.setStrikeOut(description.strikeOut != 0);
    return font;
}

FontDescription DescriptionOfFont(const QFont& font) {
    FontDescription description;
    const int pixelSize = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    description.height = -pixelSize;
    description.weight = font.weight();
    description.italic = font.italic() ? 1 : 0;
    description.underline = font.underline() ? 1 : 0;
    description.strikeOut = font.strikeOut() ? 1 : 0;
    SetFaceName(description, font.family().toStdString());
    return description;
}

}  // namespace orvel
