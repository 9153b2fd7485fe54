#include <gtest/gtest.h>

#include "dialog/window_texts.h"
#include "engine/unicode_text.h"

namespace orvel {
namespace {

TEST(LinkTooltipTextTest, DropsTheSchemeOfAWebOrMailAddressWhateverItsCase) {
    const struct {
        const char* text;
        const char* tooltip;
    } cases[] = {
        {"http://orvel.example.org/", "Go to orvel.example.org/"},
        {"HTTP://Orvel.Example.org", "Go to Orvel.Example.org"},
        {"mailto:help@example.org", "E-mail help@example.org"},
        {"MailTo:help@example.org", "E-mail help@example.org"},
        {"click here", "Go to click here"},
        {"http:/", "Go to http:/"},  // shorter than the prefixes
        {"https://example.org", "Go to https://example.org"},
        {"", "Go to "},
        {"http://z\xc3\xbcrich.example", "Go to z\xc3\xbcrich.example"},
    };
    for (const auto& c : cases) EXPECT_EQ(LinkTooltipText(c.text), c.tooltip) << c.text;
}

TEST(WebAddressTest, TellsTheSiteWhereTheVisitorCameFrom) {
    EXPECT_EQ(WebAddress("https://orvel.example.org/"), "https://orvel.example.org/?from=Orvel");
}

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
    const std::u16string english = Utf16FromUtf8(WindowText(WindowTextKind::HintSelection));
    for (const auto& c : cases) EXPECT_EQ(SpokenResult(c.text, c.selection, english), c.spoken);
}

}  // namespace
}  // namespace orvel
