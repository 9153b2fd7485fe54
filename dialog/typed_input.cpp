#include "dialog/typed_input.h"

#include "dialog/small_letters.h"
#include "engine/unicode_text.h"

namespace orvel {

std::u16string AsTyped(std::u16string_view text) {
    std::u16string typed;
    typed.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) AppendUtf16(typed, SmallLetter(CharacterAt(text, i)));
    return typed;
}

}  // namespace orvel
