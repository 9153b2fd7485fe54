/*
 * Checks what SpokenResult makes of a shown text, the selection its hint names and a flag for
 * numbers: blanks at the ends go, a selection of more than blanks follows after a comma, and group
 * separators go only where the flag is set.
 */
#include <gtest/gtest.h>

#include "dialog/spoken_result.h"
#include "dialog/window_texts.h"
#include "text/unicode_text.h"

namespace orvel {
namespace {

TEST(SpokenResultTest, DropsThePaddingAndNamesTheHintsSelection) {
    const struct {
        std::u16string text;
        std::u16string selection;
        std::u16string spoken;
    } cases[] = {
        {u"42", u"", u"42"},
        {u"Paste number here   ", u"", u"Paste number here"},
        {u" Together '+*'  ", u"+  *", u"Together '+*', +  * selected"},
        {u"Unknown symbol '\U0001F600'", u"\U0001F600", u"Unknown symbol '\U0001F600', \U0001F600 selected"},
        // Blanks alone say nothing.
        {u"Enter expression    ", u"   ", u"Enter expression"},
    };
    // The wording around the selection is passed in, so the expected " selected" depends on this
    // text.
    const std::u16string english = Utf16FromUtf8(WindowText(WindowTextKind::HintSelection));
    for (const auto& c : cases) EXPECT_EQ(SpokenResult({c.text, c.selection, false}, english), c.spoken);
}

// A screen reader reads a grouped number as one number; a hint keeps every character it has.
TEST(SpokenResultTest, ReadsANumberWithoutItsGroupSeparators) {
    const std::u16string english = Utf16FromUtf8(WindowText(WindowTextKind::HintSelection));
    EXPECT_EQ(SpokenResult({u"-1\u202f234\u202f567.25", u"", true}, english), u"-1234567.25");
    EXPECT_EQ(SpokenResult({u"12.345000e+003", u"", true}, english), u"12.345000e+003");
    // With the flag off U+202F stays in the quote, and as a selection it is spoken, unlike plain
    // blanks; the blank at the end still goes.
    EXPECT_EQ(SpokenResult({u"Unknown symbol '\u202f' ", u"\u202f", false}, english),
              u"Unknown symbol '\u202f', \u202f selected");
}

}  // namespace
}  // namespace orvel
