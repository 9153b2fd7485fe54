/*
 * Runs one input through a complete calculation and checks the outcome against rules that must
 * hold for whatever text comes in. RunAndCheckCalculation splits the text, evaluates it with a
 * notifier that counts warnings, and branches on the status. A rejected outcome has its hint
 * compared with the text; an evaluated or failed one has its top-level tokens cut again and
 * reduced in both ways, to be compared with each other and with the outcome.
 */
#include "fuzz/calculation_check.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "checker.h"
#include "evaluator.h"
#include "orvel/format.h"
#include "reduction.h"
#include "tokens.h"
#include "orvel/typed_text.h"
#include "fuzz/display_text_check.h"
#include "fuzz/fuzz_check.h"

namespace orvel::fuzz {
namespace {

constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
// SettingsFromByte picks from this table with four bits and from the next with three, so they need
// 16 and 8 entries. Reordering them changes which settings a given input byte stands for. Both
// hold values outside the menu's ranges on purpose, since a state file may bring them.
constexpr std::array<std::int32_t, 16> kRoundingDigits{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 57, 2147483647, -5, kLowest, 400};
constexpr std::array<std::int32_t, 8> kNumberFormats{0, 1, 2, 3, 4, -1, 99, kLowest};

// The literal reduction rescans the whole list per operator; beyond this many tokens comparing
// with it would slow the fuzzer more than it finds.
constexpr std::size_t kMostTokensCompared = 512;

bool IsBlank(char c) { return c == ' '; }

// Positions of hints are exact as long as no CR LF pair (blanks between them gone) was taken
// out: those removals do not reach the checker's position map, by design.
bool PositionsAreExact(std::string_view text) {
    std::string withoutBlanks(text);
    std::erase_if(withoutBlanks, IsBlank);
    // One search is enough: NormalizeExpression can join a new pair only after removing an earlier
    // one, as in CR CR LF LF, and that earlier pair is found here.
    return withoutBlanks.find("\r\n") == std::string::npos;
}

bool IsSign(char c) { return std::string_view("#%()*+-/^").find(c) != std::string_view::npos; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Comma and blank count as allowed because NormalizeExpression turns the one into a point and
// drops the other, so neither should be reported as unknown.
bool IsAllowed(char c) {
    return IsSign(c) || IsLetter(c) || (c >= '0' && c <= '9') || c == '.' || c == ',' || c == ' ';
}

// Takes the hint of a rejected outcome. Rules on the range come first and hold for every text;
// those that compare characters at the hint's positions apply only while the positions are exact.
void CheckHint(const TypedText& typed, const ExpressionHint& hint) {
    const std::string_view engineText = typed.engineText;
    const HintKind kind = hint.kind;
    if (kind == HintKind::MissingOpen || kind == HintKind::MissingClose || kind == HintKind::MissingBoth) {
        FUZZ_CHECK(!hint.hasSelection, "a parenthesis hint selects nothing");
        return;
    }
    FUZZ_CHECK(hint.hasSelection, "every other hint has a selection");
    const auto length = static_cast<std::ptrdiff_t>(engineText.size());
    const std::ptrdiff_t start = hint.selectionStart;
    const std::ptrdiff_t end = hint.selectionEnd;
    FUZZ_CHECK(start >= 0 && start <= length, "selection starts inside the text");
    // An end of -1 stands for the end of the text, so it is exempt from the order and length tests
    // here; the branches below decide which kinds may use it.
    FUZZ_CHECK(end == -1 || (start <= end && end <= length), "selection ends inside the text, or at -1");
    const bool exact = PositionsAreExact(engineText);
    const auto at = [&](std::ptrdiff_t i) { return engineText[static_cast<std::size_t>(i)]; };

    const std::string& quoted = hint.quoted;
    // Compares two truth values: the quote must be empty for every other kind and filled for these
    // two.
    FUZZ_CHECK(quoted.empty() == (kind != HintKind::SignsTogether && kind != HintKind::UnknownSymbol),
               "only the hints that name characters quote any");
    if (kind == HintKind::EnterExpression) {
        FUZZ_CHECK(start == 0 && end == -1, "an empty expression selects the whole text");
    } else if (kind == HintKind::PasteNumber || kind == HintKind::PasteOperator) {
        FUZZ_CHECK(start == end, "a missing number or operator puts the caret");
    } else if (kind == HintKind::SignsTogether) {
        FUZZ_CHECK(quoted.size() == 2 && IsSign(quoted[0]) && IsSign(quoted[1]), "two signs stand together");
        // The selection may be longer than two because blanks between the signs count: in 2+ *3 it
        // runs from 1 to 4 while the quote is just +*. As start is at least 0, this also rules out
        // an end of -1.
        FUZZ_CHECK(end > start + 1, "the two signs are selected");
        if (exact) FUZZ_CHECK(at(start) == quoted[0] && at(end - 1) == quoted[1], "the selection holds the two signs");
    } else if (kind == HintKind::UnknownFunction) {
        // The end is the position of the parenthesis itself, which stays outside the selection:
        // for a name foo in foo(2) the range is 0 to 3, and position 3 holds the parenthesis.
        // Hence end must be below length.
        FUZZ_CHECK(start < end && end < length, "a function name and its '(' lie in the text");
        if (exact) FUZZ_CHECK(IsLetter(at(start)) && at(end) == '(', "the name up to its '(' is selected");
    } else if (kind == HintKind::UnknownConstant) {
        // Unlike a function name, a constant may be the last thing in the text, so an end of -1 or
        // one equal to the length is accepted.
        FUZZ_CHECK(start < length && (end == -1 || start < end), "a constant name is selected");
        if (exact) FUZZ_CHECK(IsLetter(at(start)), "the selection starts at the name");
    } else if (kind == HintKind::UnknownSymbol) {
        FUZZ_CHECK(start < length && end == start + 1, "one character is selected");
        if (exact) {
            const auto position = static_cast<std::size_t>(start);
            // SplitUtf8 leaves the character list empty for all-ASCII text, where the engine byte
            // is the typed character.
            const std::string_view typedCharacter =
                typed.characters.empty() ? engineText.substr(position, 1) : std::string_view(typed.characters[position]);
            FUZZ_CHECK(quoted == typedCharacter, "the hint names the character as typed");
            FUZZ_CHECK(!IsAllowed(at(start)), "only a character outside every class is unknown");
        }
    } else {
        // A TooLong hint, which RunCalculation gives before the checker runs, would also end here,
        // so the engine text has to stay within kMaxExpressionLength.
        FUZZ_CHECK(false, "the hint is one of the checker's ten");
    }
}

// The same angle unit with other rounding digits and another number format: settings under
// which every computed value must come out as it does under the given ones.
CalcSettings OtherDisplaySettings(const CalcSettings& settings) {
    CalcSettings other = settings;
    // Both replacements differ from whatever was given: 0 becomes -1 and any other count 0, Hex
    // becomes Decimal and any other format Hex.
    other.roundingDigits = settings.roundingDigits == 0 ? -1 : 0;
    other.numberFormat = settings.numberFormat == Hex ? Decimal : Hex;
    return other;
}

// The one-pass reduction is a shortcut for the literal one: on the top level's own tokens both
// must give the same value, warnings and failure, and the value must be the one shown. Round and
// the number format change only what is shown, so the tokens are cut (calls' arguments
// evaluated) under other display settings than the request's.
void CheckReductionsAgree(std::string_view engineText, const CalcSettings& settings, const CalculationOutcome& outcome) {
    CountingNotifier cutting;
    TokenList tokens;
    try {
        // Warnings raised while arguments of calls are evaluated go to this separate counter, so
        // they do not enter the comparison of the two reductions.
        tokens = CutIntoTokens(cutting, OtherDisplaySettings(settings), PrepareWorkingText(engineText), 0);
    } catch (const InvalidArgument&) {
        FUZZ_CHECK(outcome.status == CalculationOutcome::Failed, "a call that cannot be cut fails the request");
        return;
    }
    // ReduceInOnePass must not be given a list that is not well formed, as it reads operands
    // without bounds tests.
    if (!IsWellFormed(tokens) || tokens.size() > kMostTokensCompared) return;
    CountingNotifier onePassWarnings;
    CountingNotifier literalWarnings;
    std::optional<double> onePass;
    std::optional<double> literal;
    try {
        // An exception leaves the optional empty, which is how a failure is remembered for the
        // comparison below.
        onePass = ReduceInOnePass(tokens, onePassWarnings);
    } catch (const InvalidArgument&) {
    }
    try {
        // ReduceLiterally consumes its own copy of the list, so both ways start from the same
        // tokens.
        literal = ReduceLiterally(tokens, literalWarnings);
    } catch (const InvalidArgument&) {
    }
    FUZZ_CHECK(onePass.has_value() == literal.has_value(), "both reductions fail or neither");
    FUZZ_CHECK(onePassWarnings.warnings == literalWarnings.warnings, "both reductions warn alike");
    if (!literal) {
        FUZZ_CHECK(outcome.status == CalculationOutcome::Failed, "a failed reduction fails the request");
        return;
    }
    // Comparing bits tells 0.0 from -0.0, which == would treat as equal. NaN gets its own test
    // because two NaNs may differ in their bits.
    FUZZ_CHECK(std::bit_cast<std::uint64_t>(*onePass) == std::bit_cast<std::uint64_t>(*literal) ||
                   (std::isnan(*onePass) && std::isnan(*literal)),
               "both reductions give the same value");
    FUZZ_CHECK(outcome.status == CalculationOutcome::Evaluated, "a reduced expression is evaluated");
    // The expected text is formatted under the request's own settings from a value whose tokens
    // were cut under the other ones. A display setting that leaked into the evaluation of an
    // argument could therefore show up as a difference.
    const std::string shown =
        ApplyNumberFormat(*literal, settings.numberFormat, FormatResult(*literal, settings.roundingDigits));
    FUZZ_CHECK(outcome.resultText == shown, "the display text shows the value, which no display setting changed");
}

}  // namespace

// Bit 0 is the angle unit, bits 1 to 4 index the rounding digits and bits 5 to 7 the number
// format. Byte 0x43 gives degrees, index 1 (0 digits) and index 2 (Hex).
CalcSettings SettingsFromByte(std::uint8_t byte) {
    CalcSettings settings;
    settings.degrees = (byte & 1) != 0;
    settings.roundingDigits = kRoundingDigits[(byte >> 1) & 15];
    settings.numberFormat = kNumberFormats[byte >> 5];
    return settings;
}

void CountingNotifier::ShowWarning(const std::string& text, const std::string& caption) {
    // These literals repeat the texts in the message table, so rewording the warning there means
    // changing them here too.
    FUZZ_CHECK(text == "Division to the zero!" && caption == "Attention", "the only warning is the division's");
    ++warnings;
}

// Returns the outcome so that the caller can go on to use it after the checks.
CalculationOutcome RunAndCheckCalculation(std::string_view utf8, const CalcSettings& settings) {
    const TypedText typed = SplitUtf8(utf8);
    FUZZ_CHECK(typed.characters.empty() || typed.characters.size() == typed.engineText.size(),
               "one engine byte per typed character");
    CountingNotifier notifier;
    const CalculationOutcome outcome = RunTypedCalculation(typed, settings, notifier);
    const auto divisions = std::count(typed.engineText.begin(), typed.engineText.end(), '/');
    FUZZ_CHECK(notifier.warnings <= divisions, "at most one warning per division in the text");
    switch (outcome.status) {
        case CalculationOutcome::Evaluated:
            FUZZ_CHECK(outcome.hint.kind == HintKind::None && !outcome.hint.hasSelection, "an evaluated outcome has no hint");
            FUZZ_CHECK(IsDisplayText(outcome.resultText, settings.roundingDigits, settings.numberFormat),
                       "a display text of the number format");
            break;
        case CalculationOutcome::Rejected:
            FUZZ_CHECK(outcome.resultText.empty(), "a rejected outcome has no display text");
            FUZZ_CHECK(notifier.warnings == 0, "nothing is evaluated, so nothing warns, before a hint");
            CheckHint(typed, outcome.hint);
            // Returns before the reductions are compared, because a rejected text was not
            // evaluated and has no value to compare.
            return outcome;
        case CalculationOutcome::Failed:
            FUZZ_CHECK(outcome.resultText.empty() && outcome.hint.kind == HintKind::None, "a failure carries nothing");
            break;
        default:
            FUZZ_CHECK(false, "an outcome is evaluated, rejected or failed");
    }
    // Failed outcomes come here as well: the comparison also checks that a failure while cutting
    // or reducing is matched by a Failed status.
    CheckReductionsAgree(typed.engineText, settings, outcome);
    return outcome;
}

}  // namespace orvel::fuzz
