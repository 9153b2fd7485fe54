// Expressions typed in UTF-8: one position per character, and unknown characters named as typed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "orvel/typed_text.h"
#include "text/unicode_text.h"
#include "engine_test_support.h"

namespace orvel {
namespace {

// HintKind is an alias, which a using-enum-declaration may not name.
using enum MessageKind;
using test::EngineTest;
using test::RecordingNotifier;

// The characters are listed in order, and their number is also the expected length of the engine's
// text.
struct SplitCase {
    std::string utf8;
    std::vector<std::string> characters;
};

TEST(SplitUtf8Test, GivesEachCharacterOneEngineByte) {
    // Literals such as "\xac" "3" are split because a hex escape takes in every hex digit that
    // follows it, so "\xac3" would be one oversized escape. Where bytes form no valid sequence,
    // each one stands as a character of its own.
    const SplitCase cases[] = {
        {"2\xe2\x82\xac" "3", {"2", "\xe2\x82\xac", "3"}},                     // the euro sign
        {"\xc3\xa9+\xf0\x9f\x98\x80", {"\xc3\xa9", "+", "\xf0\x9f\x98\x80"}},  // two and four bytes
        {"\xff" "2", {"\xff", "2"}},                                            // no sequence starts here
        {"\xe2\x82" "3", {"\xe2", "\x82", "3"}},                                // cut short
        {"\xc0\xaf", {"\xc0", "\xaf"}},                                         // overlong
        {"\xed\xa0\x80", {"\xed", "\xa0", "\x80"}},                             // a surrogate
        {"\xf4\x90\x80\x80", {"\xf4", "\x90", "\x80", "\x80"}},                 // beyond U+10FFFF
        {"1\xe2\x82\xac", {"1", "\xe2\x82\xac"}},
    };
    for (const auto& [utf8, characters] : cases) {
        const TypedText text = SplitUtf8(utf8);
        EXPECT_EQ(text.characters, characters);
        // This must stop the test on a mismatch, since the loop below indexes the engine's text by
        // the positions of the expected characters.
        ASSERT_EQ(text.engineText.size(), characters.size());
        for (std::size_t i = 0; i < characters.size(); ++i) {
            if (characters[i].size() == 1 && static_cast<unsigned char>(characters[i][0]) < 0x80) {
                EXPECT_EQ(text.engineText[i], characters[i][0]);
            } else {
                // Only the range is checked, not the exact byte. The cast matters where char is
                // signed: there the byte 0x80 would be negative and the comparison would fail.
                EXPECT_GE(static_cast<unsigned char>(text.engineText[i]), 0x80) << "position " << i;
            }
        }
    }
}

TEST(SplitUtf8Test, PassesAsciiAsItIs) {
    EXPECT_EQ(SplitUtf8("2*(3+4)^2").engineText, "2*(3+4)^2");
    EXPECT_EQ(SplitUtf8("").engineText, "");
}

struct Utf16Case {
    std::u16string text;
    std::string engineText;
    std::vector<std::string> characters;
};

TEST(SplitUtf16Test, GivesEachUnitOneEngineByteAndNamesItsCharacter) {
    const Utf16Case cases[] = {
        {u"\u00e9+1", "\x80+1", {"\xc3\xa9", "+", "1"}},                                    // latin-1
        {u"2\u20ac", "2\x80", {"2", "\xe2\x82\xac"}},                                        // beyond latin-1
        {u"\U0001F600" "1", "\x80\x80" "1", {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80", "1"}},  // a pair: two units
        {std::u16string{char16_t(0xD800), u'1'}, "\x80" "1", {"\xef\xbf\xbd", "1"}},          // unpaired: U+FFFD
        {std::u16string{char16_t(0xDC00), char16_t(0xD800)}, "\x80\x80", {"\xef\xbf\xbd", "\xef\xbf\xbd"}},
    };
    for (const auto& [text, engineText, characters] : cases) {
        const TypedText typed = SplitUtf16(text);
        EXPECT_EQ(typed.engineText, engineText);
        EXPECT_EQ(typed.characters, characters);
    }
}

TEST(SplitUtf16Test, PassesAsciiAsItIs) {
    EXPECT_EQ(SplitUtf16(u"2*(3+4)^2").engineText, "2*(3+4)^2");
    EXPECT_EQ(SplitUtf16(u"").engineText, "");
}

TEST(EndOutsideSurrogatePairTest, WidensAnEndBetweenTheHalvesOfAPair) {
    // Positions count UTF-16 units. In "2+", the emoji and "1", the pair holds units 2 and 3, so
    // an end of 3 would cut it in half and moves on to 4. Ends at 0 or at the text's length have
    // no unit on one side and stay put.
    const struct {
        std::u16string text;
        std::ptrdiff_t end;
        std::ptrdiff_t widened;
    } cases[] = {
        {u"2+\U0001F600" "1", 3, 4},  // inside a pair
        {u"2+\U0001F600" "1", 4, 4},  // after it
        {u"2+\U0001F600" "1", 2, 2},  // before it
        {u"abc", 2, 2},
        {u"2\U0001F600", 3, 3},       // at the end
        {u"\U0001F600", 0, 0},        // at the start
    };
    for (const auto& [text, end, widened] : cases) EXPECT_EQ(EndOutsideSurrogatePair(text, end), widened) << end;
}

TEST(HintRangeTest, KeepsTheRangeInTheTextAndThePairWhole) {
    const struct {
        std::ptrdiff_t start;
        std::ptrdiff_t end;
        std::ptrdiff_t from;
        std::ptrdiff_t to;
    } cases[] = {
        {2, 3, 2, 4},     // the end inside the pair
        {0, -1, 0, 6},    // -1: to the end of the text
        {4, 4, 4, 4},     // a caret
        {7, 9, 6, 6},     // past the end
        {-3, 1, 0, 1},
    };
    // Six units: "2", "+", the two halves of the pair, "1" and "+". That is why -1 becomes 6, and
    // why 7 and 9 both come back to 6 and leave an empty range.
    const std::u16string text = u"2+\U0001F600" "1+";
    for (const auto& [start, end, from, to] : cases) {
        // Only the last two fields of the hint vary between the cases; the flag before them says
        // that there is a selection.
        const TextRange range = HintRange(text, {HintKind::PasteNumber, {}, true, start, end});
        EXPECT_EQ(range.from, from) << start << ", " << end;
        EXPECT_EQ(range.to, to) << start << ", " << end;
    }
}

TEST(UnicodeTextTest, ConvertsBetweenUtf8AndUtf16) {
    // One character each of two, three and four bytes after the ASCII ones, the last of which
    // needs a surrogate pair in UTF-16.
    const std::string utf8 = "2+\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80";
    const std::u16string utf16 = u"2+\u00e9\u20ac\U0001F600";
    EXPECT_EQ(Utf16FromUtf8(utf8), utf16);
    EXPECT_EQ(Utf8FromUtf16(utf16), utf8);
    // A sequence cut short yields one replacement character per byte, so the two bytes at the end
    // give two of them.
    EXPECT_EQ(Utf16FromUtf8("\xff" "1\xe2\x82"), u"\uFFFD" "1\uFFFD\uFFFD");  // no valid sequence: U+FFFD each
}

struct TypedCase {
    std::string utf8;
    HintKind kind;
    std::string quoted;
    std::ptrdiff_t start;
    std::ptrdiff_t end;
};

class RunTypedCalculationTest : public EngineTest {};

TEST_F(RunTypedCalculationTest, CountsPositionsInCharactersAndNamesTheCharacterAsTyped) {
    // Positions count characters, not bytes: in the first case the euro sign is bytes 1 to 3 but
    // position 1 to 2. Equal start and end mark a caret where something has to go in, as in the
    // "(1)(2)" case, where 4 lies between the two brackets. When a text has several faults, the
    // expected hint shows which one is found first.
    const TypedCase cases[] = {
        {"2\xe2\x82\xac" "3", UnknownSymbol, "\xe2\x82\xac", 1, 2},
        {"\xe2\x82\xac+1", UnknownSymbol, "\xe2\x82\xac", 0, 1},
        {"\xe2\x82\xac", UnknownSymbol, "\xe2\x82\xac", 0, 1},
        {"2 \xe2\x82\xac", UnknownSymbol, "\xe2\x82\xac", 2, 3},
        {"1+2\xf0\x9f\x98\x80", UnknownSymbol, "\xf0\x9f\x98\x80", 3, 4},
        {"\xc3\xbc(2)", UnknownSymbol, "\xc3\xbc", 0, 1},                   // no letter to the checker
        {"\xff+1", UnknownSymbol, "\xff", 0, 1},
        {"\xe2\x82" "3", UnknownSymbol, "\xe2", 0, 1},
        {"2$\xe2\x82\xac", UnknownSymbol, "$", 1, 2},
        {"\xe2\x82\xac+", PasteNumber, "", 2, 2},                       // the trailing sign is found first
        {"\xc3\xa9\xe2\x82\xac\xff+", PasteNumber, "", 4, 4},
        {"x\xe2\x82\xac", UnknownConstant, "", 0, 1},
        {"\xe2\x82\xac(1)(2)", PasteOperator, "", 4, 4},
        {"2+-3\xe2\x82\xac", SignsTogether, "+-", 1, 3},
    };
    for (const auto& [utf8, kind, quoted, start, end] : cases) {
        RecordingNotifier notifier;
        const CalculationOutcome outcome = RunTypedCalculation(SplitUtf8(utf8), settings, notifier);
        // Stops at the first text that isn't rejected, because the hint's fields mean nothing for
        // another outcome.
        ASSERT_EQ(outcome.status, CalculationOutcome::Rejected) << utf8;
        EXPECT_EQ(outcome.hint.kind, kind) << utf8;
        EXPECT_EQ(outcome.hint.quoted, quoted) << utf8;
        EXPECT_EQ(outcome.hint.selectionStart, start) << utf8;
        EXPECT_EQ(outcome.hint.selectionEnd, end) << utf8;
    }
}

TEST_F(RunTypedCalculationTest, EvaluatesAsciiExpressions) {
    RecordingNotifier notifier;
    // For plain ASCII the split changes nothing, so blanks and the decimal comma are handled as in
    // an ordinary request: 1.5+2 is 3.5.
    const CalculationOutcome outcome = RunTypedCalculation(SplitUtf8("1 , 5 + 2"), settings, notifier);
    EXPECT_EQ(outcome.status, CalculationOutcome::Evaluated);
    EXPECT_EQ(outcome.resultText, "3.5");
}

}  // namespace
}  // namespace orvel
