#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "orvel/notifier.h"
#include "orvel/request.h"

namespace orvel {

// What a front end puts in the engine text for a character outside ASCII: it belongs to no
// character class of the engine, so the checker names it as an unknown symbol.
inline constexpr char kStandIn = '\x80';

// An expression as a front end shows it: one engine byte per position the front end counts.
// ASCII characters pass as they are; any other character passes as stand-in bytes that belong to
// no character class, so hint positions stay positions in the front end's text.
struct TypedText {
    std::string engineText;
    std::vector<std::string> characters;  // each position's character as typed (UTF-8); may be
                                          // left empty when every character is ASCII
};

// One position per UTF-8 character; a byte that starts no valid sequence is a character of its own.
TypedText SplitUtf8(std::string_view utf8);

// One position per UTF-16 unit, as a window's text box counts: both units of a surrogate pair
// name the whole character; an unpaired surrogate names U+FFFD.
TypedText SplitUtf16(std::u16string_view text);

// end widened so that a selection never ends between the two halves of a surrogate pair.
std::ptrdiff_t EndOutsideSurrogatePair(std::u16string_view text, std::ptrdiff_t end);

// A range [from, to) of positions in a text.
struct TextRange {
    std::ptrdiff_t from = 0;
    std::ptrdiff_t to = 0;
};

// The range a hint selects in the UTF-16 text it was found in: within the text, an end of -1
// meaning the end of the text, never ending inside a surrogate pair.
TextRange HintRange(std::u16string_view text, const ExpressionHint& hint);

// RunCalculation on the engine text; an "Unknown symbol" hint names the character as typed.
CalculationOutcome RunTypedCalculation(const TypedText& text, const CalcSettings& settings, EngineNotifier& notifier);

}  // namespace orvel
