// What the expression box keeps of pasted and typed text, and that the kept text computes as it
// reads.
#include <string>

#include <gtest/gtest.h>

#include "dialog/typed_input.h"
#include "orvel/typed_text.h"
#include "text/unicode_text.h"

namespace orvel::test {
namespace {

class NoWarnings : public EngineNotifier {
public:
    void ShowWarning(const std::string& text, const std::string&) override { ADD_FAILURE() << text; }
};

struct PasteCase {
    std::u16string pasted;
    std::u16string kept;
    std::string result;  // of the kept text; empty: not computed
};

TEST(TypedInputTest, PastedTextIsKeptAsItReadsAndComputes) {
    const PasteCase cases[] = {
        // A triple-click copy brings its line break along; a copied cell its tab.
        {u"6*7\n", u"6*7", "42"},
        {u"6*7\r\n", u"6*7", "42"},
        {u"\t 6*7 \r\n\n", u"6*7", "42"},
        {u"\u2028\u00a0" u"6*7\u3000\u2029", u"6*7", "42"},
        // Line breaks and tabs inside become blanks: CR LF is one.
        {u"1+\r\n2\t+3\n+4", u"1+ 2 +3 +4", "10"},
        {u"2\r\r\n3", u"2  3", "23"},
        // Thousands separators as pages write them.
        {u"2\u00a0000*3", u"2 000*3", "6000"},
        {u"2\u202f000*3", u"2 000*3", "6000"},
        {u"2\u2009000\u2007000", u"2 000 000", "2000000"},
        {u"1\u2000\u200a\u205f\u1680\u200b\u2060\ufeff2", u"1       2", "12"},
        // Typographic signs.
        {u"\u22125+3", u"-5+3", "-2"},
        {u"2\u00d73", u"2*3", "6"},
        {u"2\u22c53", u"2*3", "6"},
        {u"6\u00f72", u"6/2", "3"},
        {u"6\u22152", u"6/2", "3"},
        // Capitals small, in any script; the rest as it came.
        {u"SIN(PI/2)*2", u"sin(pi/2)*2", "2"},
        {u"\u00c4\u0394\u0416\u0130\U00010400", u"\u00e4\u03b4\u0436i\u0307\U00010428", ""},
        {u"\u0100\u0178\u2160\u24b6\U0001E900", u"\u0101\u00ff\u2170\u24d0\U0001E922", ""},
        {u"\u2013\u00b7\u00df", u"\u2013\u00b7\u00df", ""},
        // What an East Asian keyboard types: full-width forms and the ideographic space.
        {u"\uff11\uff12\uff0b\uff13", u"12+3", "15"},
        {u"\uff08\uff11\uff0b\uff12\uff09\uff0a\uff13\uff0d\uff11\uff10\uff0f\uff14", u"(1+2)*3-10/4", "6.5"},
        {u"\uff11\uff0e\uff15\uff0b\uff11\uff0c\uff15", u"1.5+1,5", "3"},
        {u"\uff12\uff3e\uff13\uff0d\uff11", u"2^3-1", "7"},
        {u"\uff15\uff10\uff05\uff12\uff10\uff10\uff0b\uff12\uff17\uff03\uff13", u"50%200+27#3", "103"},
        {u"\uff33\uff29\uff2e\uff08\uff50\uff49\uff0f\uff12\uff09", u"sin(pi/2)", "1"},
        {u"\u3000\uff11\u3000\uff12\u3000", u"1 2", "12"},
        // Its first and last forms; the signs beside the block stay as they are.
        {u"\uff01\uff5e\uff00\uff5f\uffe0", u"!~\uff00\uff5f\uffe0", ""},
        // Arabic-Indic and Eastern Arabic-Indic digits, the Arabic decimal and thousands separators.
        {u"\u0661\u0662+\u0663", u"12+3", "15"},
        {u"\u0660\u0669\u06f0\u06f9", u"0909", "909"},
        {u"\u06f1\u06f2\u00d7\u06f3", u"12*3", "36"},
        {u"\u0663\u066b\u0665*\u0662", u"3.5*2", "7"},
        {u"\u0661\u066c\u0660\u0660\u0660+\u0661", u"1 000+1", "1001"},
        {u"\u066c\u0661\u066c\u0662\u066c", u"1 2", "12"},
        // Their neighbours stay as they are: the Arabic per cent sign, star and letters.
        {u"\u065f\u066a\u066d\u06ef\u06fa", u"\u065f\u066a\u066d\u06ef\u06fa", ""},
        // Nothing but blanks and line breaks: nothing.
        {u" \r\n\t\u00a0", u"", ""},
        {u"", u"", ""},
        // A lone surrogate stays, for the engine to name.
        {u"1+\xd800 ", u"1+\xd800", ""},
    };
    NoWarnings notifier;
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(Utf8FromUtf16(c.pasted));
        const std::u16string kept = AsTyped(c.pasted);
        EXPECT_EQ(Utf8FromUtf16(kept), Utf8FromUtf16(c.kept));
        if (c.result.empty()) continue;
        const CalculationOutcome outcome = RunTypedCalculation(SplitUtf16(kept), CalcSettings{}, notifier);
        EXPECT_EQ(outcome.status, CalculationOutcome::Evaluated);
        EXPECT_EQ(outcome.resultText, c.result);
    }
}

// A character kept in another form stays one character: a hint selects what the box shows.
TEST(TypedInputTest, AHintSelectsTheConvertedCharacters) {
    const struct {
        std::u16string pasted;
        HintKind kind;
        TextRange selected;
    } cases[] = {
        {u"\uff11\uff0b\uff0a\uff12", HintKind::SignsTogether, {1, 3}},
        {u"\u0661\u066c\u0662\u066b\u0665+", HintKind::PasteNumber, {6, 6}},
        {u"\u0661\uff0b\uff58", HintKind::UnknownConstant, {2, 3}},
    };
    NoWarnings notifier;
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8FromUtf16(c.pasted));
        const std::u16string kept = AsTyped(c.pasted);
        const CalculationOutcome outcome = RunTypedCalculation(SplitUtf16(kept), CalcSettings{}, notifier);
        ASSERT_EQ(outcome.status, CalculationOutcome::Rejected);
        EXPECT_EQ(outcome.hint.kind, c.kind);
        const TextRange range = HintRange(kept, outcome.hint);
        EXPECT_EQ(range.from, c.selected.from);
        EXPECT_EQ(range.to, c.selected.to);
    }
}

TEST(TypedInputTest, TypedCharactersKeepTheirBlanksAtEitherEnd) {
    EXPECT_EQ(TypedCharacters(u" "), u" ");
    EXPECT_EQ(TypedCharacters(u"2\u00a0"), u"2 ");
    EXPECT_EQ(TypedCharacters(u"\tX\u2212\r\n"), u" x- ");
    // Once kept, a text stays as it is.
    const std::u16string kept = AsTyped(u" \u0130A\u00d7\u00a0b\uff21\u0661\u066b\u066c\n");
    EXPECT_EQ(AsTyped(kept), kept);
    EXPECT_EQ(TypedCharacters(kept), kept);
}

}  // namespace
}  // namespace orvel::test
