/*
 * Maps the box's UTF-16 text to the engine's bytes, one byte for each unit, and keeps selection
 * ends off the middle of a surrogate pair.
 */
#include "ui/typed_expression.h"

namespace orvel {

TypedText TypedTextOfBox(const QString& boxText) {
    TypedText typed;
    const qsizetype length = boxText.size();
    typed.engineText.reserve(static_cast<std::size_t>(length));
    typed.characters.reserve(static_cast<std::size_t>(length));
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = boxText[i];
        typed.engineText += c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : kStandIn;
        const bool pair = c.isHighSurrogate() && i + 1 < length && boxText[i + 1].isLowSurrogate();
        typed.characters.push_back(boxText.mid(i, pair ? 2 : 1).toStdString());
        if (pair) {
            typed.engineText += kStandIn;
            typed.characters.push_back(boxText.mid(i, 2).toStdString());
            ++i;
        }
    }
    return typed;
}

qsizetype EndOutsideSurrogatePair(const QString& text, qsizetype end) {
    // With the same text, an end of 2 lies within the pair and becomes 3; 0 and the text's full
    // length pass unchanged.
    if (end > 0 && end < text.size() && text[end - 1].isHighSurrogate() && text[end].isLowSurrogate()) return end + 1;
    return end;
}

}  // namespace orvel
