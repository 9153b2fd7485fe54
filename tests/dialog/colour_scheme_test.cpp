/*
 * Checks how desktop settings turn into a colour scheme and whether the colours used can be read.
 * Raw portal and Windows values are expected to come out as a DesktopPreference, and a preference
 * with two flags is expected to give Dark or Platform. The dark colours and the derived part
 * colours are then measured with ContrastRatio and IsDark, so those tests mean something only
 * while the fixed numbers in the last test hold. The tests share nothing but constants, so their
 * order does not matter.
 */
#include <gtest/gtest.h>

#include <optional>

#include "dialog/colour_scheme.h"
#include "dialog/scheme_colours.h"

namespace orvel {
namespace {

using enum DesktopPreference;

TEST(ColourSchemeTest, DarkOnlyWhenAskedForAndNeitherHighContrastNorADarkToolkitHasTheSay) {
    const struct {
        DesktopPreference preference;
        bool highContrast;
        bool platformAlreadyDark;
        ColourScheme scheme;
    } cases[] = {
        {PrefersDark, false, false, ColourScheme::Dark},
        {PrefersLight, false, false, ColourScheme::Platform},
        {NoPreference, false, false, ColourScheme::Platform},
        {NoAnswer, false, false, ColourScheme::Platform},
        // High contrast: the system's colours, whatever else is said.
        {PrefersDark, true, false, ColourScheme::Platform},
        {PrefersLight, true, false, ColourScheme::Platform},
        {NoAnswer, true, false, ColourScheme::Platform},
        // A toolkit that is dark already (KDE's dark colours) keeps its own.
        {PrefersDark, false, true, ColourScheme::Platform},
        {PrefersLight, false, true, ColourScheme::Platform},
        {NoAnswer, false, true, ColourScheme::Platform},
        {PrefersDark, true, true, ColourScheme::Platform},
    };
    for (const auto& c : cases) {
        // The braces fill the argument by position, and the two flags are neighbouring bools, so
        // the compiler would not notice them swapped.
        EXPECT_EQ(ChooseColourScheme({c.preference, c.highContrast, c.platformAlreadyDark}), c.scheme)
            << "preference " << static_cast<int>(c.preference) << ", high contrast " << c.highContrast
            << ", toolkit dark " << c.platformAlreadyDark;
    }
}

TEST(ColourSchemeTest, ReadsThePortalsAndWindowsSettings) {
    const struct {
        std::uint32_t value;
        DesktopPreference preference;
    } portal[] = {{0, NoPreference}, {1, PrefersDark}, {2, PrefersLight}, {3, NoPreference}, {0xffffffff, NoPreference}};
    // Values past 2 fall back to NoPreference, not to NoAnswer, which the Windows table below
    // expects for a missing value.
    for (const auto& c : portal) EXPECT_EQ(PreferenceOfColorScheme(c.value), c.preference) << c.value;

    EXPECT_TRUE(IsHighContrast(1));
    EXPECT_FALSE(IsHighContrast(0));
    // Exactly 1 counts as high contrast, so a plain test for non-zero would fail here.
    EXPECT_FALSE(IsHighContrast(2));

    // The numbers run the other way from the portal's: 0 is dark here, while there 1 is. A 2 reads
    // as light, just as 1 does.
    const struct {
        std::optional<std::uint32_t> value;
        DesktopPreference preference;
    } windows[] = {{std::nullopt, NoAnswer}, {0, PrefersDark}, {1, PrefersLight}, {2, PrefersLight}};
    for (const auto& c : windows) {
        // The 12345 only labels a missing value in the failure message; the function itself gets
        // the empty optional.
        EXPECT_EQ(PreferenceOfAppsUseLightTheme(c.value), c.preference) << c.value.value_or(12345);
    }
}

TEST(SchemeColoursTest, EveryTextOfTheDarkColoursReadsAtLeastFourAndAHalfToOne) {
    const SchemeColours& dark = kDarkColours;
    const struct {
        const char* what;
        Rgb text;
        Rgb background;
    } pairs[] = {
        {"label", dark.windowText, dark.window},
        {"box text", dark.text, dark.base},
        {"box hint", dark.placeholderText, dark.base},
        {"button", dark.buttonText, dark.button},
        {"selection", dark.highlightedText, dark.highlight},
        {"link", dark.link, dark.window},
        {"link in a box", dark.link, dark.base},
        {"visited link", dark.linkVisited, dark.window},
        {"tooltip", dark.toolTipText, dark.toolTipBase},
    };
    for (const auto& pair : pairs) {
        EXPECT_GE(ContrastRatio(pair.text, pair.background), 4.5) << pair.what;
        // The ratio is the same for light on dark and dark on light, so this confirms that the
        // background is the darker of the two.
        EXPECT_TRUE(IsDark(pair.background, pair.text)) << pair.what;
    }
    // Greyed out stays apart from enabled text, yet readable.
    EXPECT_LT(ContrastRatio(dark.disabledText, dark.window), ContrastRatio(dark.windowText, dark.window));
    EXPECT_GE(ContrastRatio(dark.disabledText, dark.window), 3.0);
}

TEST(SchemeColoursTest, PartsReadAtThreeToOneOnEveryBackgroundYetStayQuieterThanText) {
    const SchemeColours& dark = kDarkColours;
    const struct {
        const char* what;
        Rgb ink;
        // An initializer_list only points at its elements. They live as long as the table because
        // it is brace-initialised in place; a list copied to something longer-lived would dangle.
        std::initializer_list<Rgb> backgrounds;
    } cases[] = {
        {"dark window and boxes", dark.windowText, {dark.window, dark.base, dark.button}},
        {"dark menu", dark.text, {{32, 32, 32}}},
        // Qt's own light colours, and Windows' button face.
        {"light window and boxes", {0, 0, 0}, {{239, 239, 239}, {255, 255, 255}}},
        {"light menu", {0, 0, 0}, {{255, 255, 255}}},
        {"button face", {0, 0, 0}, {{240, 240, 240}}},
        {"coloured text", {0, 0, 160}, {{255, 255, 200}}},
    };
    for (const auto& c : cases) {
        const Rgb part = PartColour(c.ink, c.backgrounds);
        for (Rgb background : c.backgrounds) {
            EXPECT_GE(ContrastRatio(part, background), kPartContrast) << c.what;
            // Strictly less, since returning the ink unchanged would pass the line above.
            EXPECT_LT(ContrastRatio(part, background), ContrastRatio(c.ink, background)) << c.what;
            EXPECT_EQ(IsDark(background, part), IsDark(background, c.ink)) << c.what;
        }
    }
    // Ink too faint for the backgrounds stays as it is: softening it would only make it fainter.
    EXPECT_EQ(PartColour({128, 128, 128}, {{120, 120, 120}}), (Rgb{128, 128, 128}));
    // One failing background is enough: this ink has about 5.9 to 1 on white but only about 1.2 to
    // 1 on the grey.
    EXPECT_EQ(PartColour({100, 100, 100}, {{255, 255, 255}, {90, 90, 90}}), (Rgb{100, 100, 100}));
    EXPECT_EQ(PartColour({10, 10, 10}, {}), (Rgb{10, 10, 10}));
}

TEST(SchemeColoursTest, ContrastFollowsTheGuidelinesFormula) {
    // White has luminance 1 and black 0, and 0.05 is added to both: 1.05 / 0.05 = 21. The next
    // line swaps the arguments, as the lighter colour goes on top of the fraction in either order.
    EXPECT_DOUBLE_EQ(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio({255, 255, 255}, {0, 0, 0}), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio({119, 119, 119}, {119, 119, 119}), 1.0);
    // Grey #777777 on white, just below the guidelines' 4.5, and pure blue on white.
    EXPECT_NEAR(ContrastRatio({119, 119, 119}, {255, 255, 255}), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio({0, 0, 255}, {255, 255, 255}), 8.59, 0.01);
    EXPECT_FALSE(IsDark({239, 239, 239}, {0, 0, 0}));
}

}  // namespace
}  // namespace orvel
