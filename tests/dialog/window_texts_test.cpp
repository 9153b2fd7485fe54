#include <gtest/gtest.h>

#include "dialog/window_texts.h"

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

}  // namespace
}  // namespace orvel
