// Text as the expression box takes it, typed, pasted or handed over by a later start.
#include <string>

#include <gtest/gtest.h>

#include "dialog/typed_input.h"
#include "engine/unicode_text.h"

namespace orvel {
namespace {

TEST(AsTypedTest, MakesEveryCapitalSmallAndKeepsTheLength) {
    const struct {
        std::u16string text;
        std::u16string typed;
    } cases[] = {
        {u"", u""},
        {u"2*PI+Sin(E)", u"2*pi+sin(e)"},
        {u"already small 1,5", u"already small 1,5"},
        {u"\u00c4\u00d6\u00dc\u00df", u"\u00e4\u00f6\u00fc\u00df"},           // German, ß has no capital here
        {u"\u0100\u0101\u0178", u"\u0101\u0101\u00ff"},                        // alternating Latin, Ÿ far off
        {u"\u0130", u"i"},                                                     // one character for one
        {u"\u0394\u03a3\u0416\u0531", u"\u03b4\u03c3\u0436\u0561"},           // Greek, Cyrillic, Armenian
        {u"\uff21\u2160\u24b6", u"\uff41\u2170\u24d0"},                        // full-width, numerals, circled
        {u"\U00010400\U0001E900", u"\U00010428\U0001E922"},                    // Deseret, Adlam: both halves
        {u"\U0001F600\u00b7\u20ac", u"\U0001F600\u00b7\u20ac"},                // no letters
        {u"\xd801x\xdc00", u"\xd801x\xdc00"},                                  // unpaired halves pass
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8FromUtf16(c.text));
        EXPECT_EQ(AsTyped(c.text), c.typed);
    }
}

}  // namespace
}  // namespace orvel
