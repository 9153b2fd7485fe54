/*
 * Chooses the form in which a finished outcome is shown, and adds or strips the separators between
 * digit groups.
 */
#include "orvel/result_display.h"

#include "orvel/format.h"

namespace orvel {

std::string DisplayedResult(const CalculationOutcome& outcome, const CalcSettings& settings,
                            const DisplayOptions& options) {
    // The engineering form is built from the value itself, because resultText has already been
    // formatted another way.
    if (options.engineering && settings.numberFormat == Exponent) {
        return EngineeringForm(outcome.value, settings.roundingDigits);
    }
    if (options.groupDigits && settings.numberFormat == Decimal) return GroupDigits(outcome.resultText);
    return outcome.resultText;
}

// Only the leading run of digits is grouped. For -1234567.5 that run has 7 digits, so separators
// go in at i = 1 and i = 4, making groups 1, 234 and 567, and .5 is copied as it is. A text such
// as inf has no such run and comes back unchanged.
std::string GroupDigits(std::string_view text) {
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    const std::size_t end = text.find_first_not_of("0123456789", first);
    const std::size_t digits = (end == std::string_view::npos ? text.size() : end) - first;
    std::string grouped(text.substr(0, first));
    for (std::size_t i = 0; i < digits; ++i) {
        if (i > 0 && (digits - i) % 3 == 0) grouped += kGroupSeparator;
        grouped += text[first + i];
    }
    grouped += text.substr(first + digits);
    return grouped;
}

std::u16string WithoutGroupSeparators(std::u16string_view text) {
    std::u16string plain;
    plain.reserve(text.size());
    for (const char16_t c : text) {
        if (c != kGroupSeparator16) plain += c;
    }
    return plain;
}

}  // namespace orvel
