#pragma once
#include <string>
#include <string_view>

#include "dialog/window_view.h"

namespace orvel {

// What a screen reader says of a result: the result box's text without the blanks that pad hints
// and without the separators that group a number's digits, and for a hint the part of the
// expression it selected, when that is more than blanks, told by selectionPattern: the
// HintSelection text (dialog/window_texts.h) in the window's language.
std::u16string SpokenResult(const ShownResult& shown, std::u16string_view selectionPattern);

}  // namespace orvel
