#include "typed_text.h"

namespace orvel {

namespace {

// Length of the valid UTF-8 sequence starting at text[i], or 0 when none starts there.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned minimum = 0;
    unsigned codePoint = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0u) != 0x80u) return 0;
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate) return 0;
    return length;
}

}  // namespace

TypedText SplitUtf8(std::string_view utf8) {
    TypedText text;
    bool ascii = true;
    for (char c : utf8) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) {
        text.engineText = utf8;
        return text;
    }
    text.engineText.reserve(utf8.size());
    text.characters.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        std::size_t length = 1;
        if (byte >= 0x80) {
            length = SequenceLength(utf8, i);
            if (length == 0) length = 1;
        }
        text.engineText += byte < 0x80 ? utf8[i] : kStandIn;
        text.characters.emplace_back(utf8.substr(i, length));
        i += length;
    }
    return text;
}

CalculationOutcome RunTypedCalculation(const TypedText& text, const CalcSettings& settings, EngineNotifier& notifier) {
    CalculationOutcome outcome = RunCalculation(text.engineText, settings, notifier);
    ExpressionHint& hint = outcome.hint;
    if (outcome.status == CalculationOutcome::Rejected && hint.hasSelection && hint.selectionStart >= 0 &&
        static_cast<std::size_t>(hint.selectionStart) < text.characters.size()) {
        const auto position = static_cast<std::size_t>(hint.selectionStart);
        // The only hint that quotes a character of the text is this one; show it as typed.
        if (hint.kind == HintKind::UnknownSymbol && hint.quoted == std::string_view(&text.engineText[position], 1)) {
            hint.quoted = text.characters[position];
        }
    }
    return outcome;
}

}  // namespace orvel
