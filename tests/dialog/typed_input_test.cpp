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
        {u"\u0100\u0178\uff21\u2160\u24b6\U0001E900", u"\u0101\u00ff\uff41\u2170\u24d0\U0001E922", ""},
        {u"\u2013\u00b7\u00df", u"\u2013\u00b7\u00df", ""},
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

TEST(TypedInputTest, TypedCharactersKeepTheirBlanksAtEitherEnd) {
    EXPECT_EQ(TypedCharacters(u" "), u" ");
    EXPECT_EQ(TypedCharacters(u"2\u00a0"), u"2 ");
    EXPECT_EQ(TypedCharacters(u"\tX\u2212\r\n"), u" x- ");
    // Once kept, a text stays as it is.
    const std::u16string kept = AsTyped(u" \u0130A\u00d7\u00a0b\n");
    EXPECT_EQ(AsTyped(kept), kept);
    EXPECT_EQ(TypedCharacters(kept), kept);
}

}  // namespace
}  // namespace orvel::test
