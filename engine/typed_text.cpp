/*
 * Converts a front end's text to engine bytes and carries hints back to that text. The two split
 * functions build the engine text together with a parallel list of typed characters, and
 * RunTypedCalculation uses that list to restore the character an unknown-symbol hint quotes.
 * HintRange then fits a hint's positions to the UTF-16 text for selection.
 */
#include "orvel/typed_text.h"

#include <algorithm>
#include <cstdint>

#include "text/unicode_text.h"

namespace orvel {

namespace {

template <class Char>
bool IsAscii(std::basic_string_view<Char> text) {
    // A negative char converts to a large unsigned value, so bytes from 0x80 up fail the test
    // whether or not char is signed.
    return std::all_of(text.begin(), text.end(), [](Char c) { return static_cast<std::uint32_t>(c) < 0x80; });
}

}  // namespace

TypedText SplitUtf8(std::string_view utf8) {
    TypedText text;
    if (IsAscii(utf8)) {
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
            length = Utf8SequenceLength(utf8, i);
            // An invalid byte still advances by one; a length of 0 would keep the loop from
            // ending.
            if (length == 0) length = 1;
        }
        text.engineText += byte < 0x80 ? utf8[i] : kStandIn;
        text.characters.emplace_back(utf8.substr(i, length));
        i += length;
    }
    return text;
}

TypedText SplitUtf16(std::u16string_view units) {
    TypedText text;
    if (IsAscii(units)) {
        text.engineText.assign(units.begin(), units.end());
        return text;
    }
    text.engineText.reserve(units.size());
    text.characters.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        const bool pair = IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1]);
        const std::string character = Utf8FromUtf16(units.substr(i, pair ? 2 : 1));
        text.engineText += unit < 0x80 ? static_cast<char>(unit) : kStandIn;
        text.characters.push_back(character);
        // The second half gets its own position, so a + after one surrogate pair stays at position
        // 2, as in the UTF-16 text.
        if (pair) {
            text.engineText += kStandIn;
            text.characters.push_back(character);
            ++i;
        }
    }
    return text;
}

std::ptrdiff_t EndOutsideSurrogatePair(std::u16string_view text, std::ptrdiff_t end) {
    const auto size = static_cast<std::ptrdiff_t>(text.size());
    // The bounds tests come first because both end - 1 and end are read. With a pair in units 0
    // and 1, an end of 1 becomes 2.
    if (end > 0 && end < size && IsHighSurrogate(text[static_cast<std::size_t>(end - 1)]) &&
        IsLowSurrogate(text[static_cast<std::size_t>(end)])) {
        return end + 1;
    }
    return end;
}

TextRange HintRange(std::u16string_view text, const ExpressionHint& hint) {
    const auto length = static_cast<std::ptrdiff_t>(text.size());
    const std::ptrdiff_t end = hint.selectionEnd < 0 ? length : std::clamp<std::ptrdiff_t>(hint.selectionEnd, 0, length);
    return {std::clamp<std::ptrdiff_t>(hint.selectionStart, 0, length), EndOutsideSurrogatePair(text, end)};
}

CalculationOutcome RunTypedCalculation(const TypedText& text, const CalcSettings& settings, EngineNotifier& notifier) {
    CalculationOutcome outcome = RunCalculation(text.engineText, settings, notifier);
    ExpressionHint& hint = outcome.hint;
    // The size test also covers all-ASCII text, whose character list is empty and whose quoted
    // byte is already the typed one. The quoted byte is compared with the one at the position as
    // well, so a hint whose position does not match its quote keeps its text.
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
