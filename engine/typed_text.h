#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "notifier.h"
#include "request.h"

namespace orvel {

// What a front end puts in the engine text for a character outside ASCII: it belongs to no
// character class of the engine, so the checker names it as an unknown symbol.
inline constexpr char kStandIn = '\x80';

// An expression as a front end shows it: one engine byte per character the user sees. ASCII
// characters pass as they are; any other character passes as a stand-in byte that belongs to no
// character class, so hint positions stay positions in the front end's text.
struct TypedText {
    std::string engineText;
    std::vector<std::string> characters;  // each position's character as typed (UTF-8); may be
                                          // left empty when every character is ASCII
};

// One position per UTF-8 character; a byte that starts no valid sequence is a character of its own.
TypedText SplitUtf8(std::string_view utf8);

// RunCalculation on the engine text; an "Unknown symbol" hint names the character as typed.
CalculationOutcome RunTypedCalculation(const TypedText& text, const CalcSettings& settings, EngineNotifier& notifier);

}  // namespace orvel
