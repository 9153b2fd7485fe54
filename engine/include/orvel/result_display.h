#pragma once
#include <string>
#include <string_view>

#include "orvel/request.h"
#include "orvel/settings.h"

namespace orvel {

// How a result is shown beyond the calculation settings. Kept apart from CalcSettings, whose
// fields are exactly those of the state file's record.
struct DisplayOptions {
    bool groupDigits = false;  // a Decimal result's integer part in groups of three
    bool engineering = false;  // the Exponent format as engineering notation
};

// The narrow no-break space (U+202F) that groups digits, UTF-8 and UTF-16. Unlike the thin space
// it is a number separator to the bidirectional algorithm, so a grouped number keeps its order in
// a right-to-left layout, and no line break ever parts it.
inline constexpr std::string_view kGroupSeparator = "\u202f";
inline constexpr char16_t kGroupSeparator16 = u'\u202f';

// The Evaluated outcome's text as the options show it: Exponent in engineering notation, Decimal
// grouped. Other formats and values without digits (nan, inf) stay as the engine wrote them.
std::string DisplayedResult(const CalculationOutcome& outcome, const CalcSettings& settings,
                            const DisplayOptions& options);

// A decimal number text with its integer digits grouped by threes from the point; the sign and
// the fraction stay as they are, and a text that does not start with digits is left alone.
std::string GroupDigits(std::string_view text);

// A shown number as it is copied and read aloud: without group separators.
std::u16string WithoutGroupSeparators(std::u16string_view text);

}  // namespace orvel
