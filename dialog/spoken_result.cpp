/*
 * Turns a shown result into the text to be spoken: a number loses its group separators, while a
 * hint may gain the selected part of the expression.
 */
#include "dialog/spoken_result.h"

#include "orvel/result_display.h"
#include "text/blanks.h"

namespace orvel {

std::u16string SpokenResult(const ShownResult& shown, std::u16string_view selectionPattern) {
    if (shown.number) return WithoutGroupSeparators(Trimmed(shown.text));
    std::u16string spoken(Trimmed(shown.text));
    const std::u16string_view hintSelection = shown.hintSelection;
    // Trimming only decides whether there is anything to tell; the selection itself is inserted
    // with its blanks.
    if (Trimmed(hintSelection).empty()) return spoken;
    const std::u16string pattern(selectionPattern);
    const std::size_t slot = pattern.find(u"%s");
    return spoken + pattern.substr(0, slot) + std::u16string(hintSelection) + pattern.substr(slot + 2);
}

}  // namespace orvel
