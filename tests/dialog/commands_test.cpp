// The options menu's commands: each option's setting, its mark and the recomputation; the font
// dialog; help; About.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/menu_commands.h"
#include "window_logic_test_support.h"

namespace orvel::test {
namespace {

// One option chosen from the menu: the command, the expression it recomputes and the state
// expected afterwards. The marks are compared as a whole vector, so they must be listed in the
// order rounding, angle unit, number format.
struct OptionCase {
    std::string name;
    int before;  // chosen first, so that the mark has to move; 0: none
    int command;
    std::u16string expression;
    std::u16string shown;
    CalcSettings settings;
    std::vector<long long> marks;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OptionCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

class OptionCommandTest : public WindowLogicTestWithParam<OptionCase> {};

TEST_P(OptionCommandTest, StoresTheSettingMovesTheMarkAndRecomputes) {
    const OptionCase& c = GetParam();
    WindowLogic& window = Start();
    Prepare(c.expression);
    if (c.before != 0) window.OnCommand(c.before);
    // Choosing the earlier option has already computed a result. Clearing it makes sure that the
    // text checked below comes from the command under test.
    view.result.clear();
    window.OnCommand(c.command);

    EXPECT_EQ(window.settings().roundingDigits, c.settings.roundingDigits);
    EXPECT_EQ(window.settings().degrees, c.settings.degrees);
    EXPECT_EQ(window.settings().numberFormat, c.settings.numberFormat);
    EXPECT_EQ(view.Marks(), c.marks);
    EXPECT_EQ(view.result, c.shown);  // without pressing Result
    EXPECT_TRUE(view.expressionFocused);
}

// Takes the values in the order the table reads best, while the designated initialisers must
// follow the declaration order of CalcSettings. A rounding of -1 stands for Auto; the formats are
// 0 decimal, 1 octal, 2 hex and 3 exponent.
constexpr CalcSettings Settings(std::int32_t rounding, bool degrees, std::int32_t format) {
    return {.degrees = degrees, .numberFormat = format, .roundingDigits = rounding};
}

// The rounding commands are 30 plus the number of digits, so 32 shows 10/3 as 3.33. Round Auto,
// Radians and Decimal are already marked at the start, so these cases first choose another option
// of their group. Hex drops the fraction: 255.9 gives 0xff, not 0x100. The names contain spaces,
// which googletest does not accept in test names, so they go through TestName.
INSTANTIATE_TEST_SUITE_P(
    Options, OptionCommandTest,
    ::testing::Values(
        OptionCase{"Round 2", 0, 32, u"10/3", u"3.33", Settings(2, false, 0), {32, kRadiansCommand, kDecimalCommand}},
        OptionCase{"Round 0", 0, 30, u"10/3", u"3", Settings(0, false, 0), {30, kRadiansCommand, kDecimalCommand}},
        OptionCase{"Round 9", 0, 39, u"10/3", u"3.333333333", Settings(9, false, 0),
                   {39, kRadiansCommand, kDecimalCommand}},
        OptionCase{"Round Auto", 32, kRoundAutoCommand, u"10/3", u"3.333333333333", Settings(-1, false, 0),
                   {kRoundAutoCommand, kRadiansCommand, kDecimalCommand}},
        OptionCase{"Degrees", 0, kDegreesCommand, u"sin(30)", u"0.5", Settings(-1, true, 0),
                   {kRoundAutoCommand, kDegreesCommand, kDecimalCommand}},
        OptionCase{"Radians", kDegreesCommand, kRadiansCommand, u"sin(30)", u"-0.988031624093", Settings(-1, false, 0),
                   {kRoundAutoCommand, kRadiansCommand, kDecimalCommand}},
        OptionCase{"Octal", 0, kOctalCommand, u"8", u"010", Settings(-1, false, 1),
                   {kRoundAutoCommand, kRadiansCommand, kOctalCommand}},
        OptionCase{"Hex", 0, kHexCommand, u"255.9", u"0xff", Settings(-1, false, 2),
                   {kRoundAutoCommand, kRadiansCommand, kHexCommand}},
        OptionCase{"Exponent", 0, kExponentCommand, u"1500", u"1.500000e+003", Settings(-1, false, 3),
                   {kRoundAutoCommand, kRadiansCommand, kExponentCommand}},
        OptionCase{"Decimal", kHexCommand, kDecimalCommand, u"255.9", u"255.9", Settings(-1, false, 0),
                   {kRoundAutoCommand, kRadiansCommand, kDecimalCommand}}),
    [](const auto& info) { return TestName(info.param.name); });

using CommandTest = WindowLogicTest;

// Radians is marked from the start, so neither choice changes a setting. Dividing by zero makes
// each recomputation visible, because it leaves a message box that can be counted.
TEST_F(CommandTest, MarkedItemChosenAgainStillRecomputes) {
    WindowLogic& window = Start();
    Prepare(u"1/0");
    window.OnCommand(kRadiansCommand);
    window.OnCommand(kRadiansCommand);
    EXPECT_EQ(view.boxes.size(), 2u);  // one division warning per recomputation
    EXPECT_EQ(view.Marks(), (std::vector<long long>{kRoundAutoCommand, kRadiansCommand, kDecimalCommand}));
}

TEST_F(CommandTest, OptionWithAnEmptyBoxGivesTheHintAndStaysChosen) {
    WindowLogic& window = Start();
    Prepare(u"");
    window.OnCommand(32);
    // The four trailing spaces belong to the hint and are part of the comparison.
    EXPECT_EQ(view.result, u"Enter expression    ");
    EXPECT_EQ(view.beeps, 1);
    EXPECT_EQ(window.settings().roundingDigits, 2);
    EXPECT_EQ(view.Marks().front(), 32);
}

TEST_F(CommandTest, OptionMarksBeforeItRecomputes) {
    WindowLogic& window = Start();
    Prepare(u"2");
    window.OnCommand(kHexCommand);
    // The whole list is compared, so a second ShowResult or a call in between fails as well as a
    // wrong order.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"MarkMenuItem", "ShowResult", "FocusExpressionBox"}));
}

TEST_F(CommandTest, FontOkSetsBothBoxesAndTheState) {
    WindowLogic& window = Start();
    FontDescription chosen;
    std::snprintf(chosen.faceName, sizeof chosen.faceName, "DejaVu Serif");
    chosen.height = -19;
    chosen.weight = 700;
    chosen.italic = chosen.underline = chosen.strikeOut = 1;
    // A font set here makes the dialog end with OK; the cancel test below leaves it unset.
    view.fontChoice = chosen;
    // Copied before the command runs, since the command replaces the font in the window state.
    const FontDescription before = window.windowState().font;
    window.OnCommand(kFontCommand);

    EXPECT_EQ(view.fontDialogStarts, std::vector<FontDescription>{before});  // preselected to the box font
    EXPECT_EQ(view.boxFont, chosen);
    EXPECT_EQ(window.windowState().font, chosen);
}

struct GrownFontCase {
    std::string name;
    Point corner;        // where the window stands
    Point size;          // its size in the new font
    Point placed;        // where it stands then
};

void PrintTo(const GrownFontCase& c, std::ostream* os) { *os << c.name; }

class GrownFontTest : public WindowLogicTestWithParam<GrownFontCase> {};

TEST_P(GrownFontTest, AWindowTheFontGrowsStaysOnTheDesktop) {
    const GrownFontCase& c = GetParam();
    WindowLogic& window = Start();
    // A second screen stands right of the primary.
    view.screens.push_back(ScreenArea{{1380, 50, 2660, 1074}, {1380, 50, 2660, 1074}});
    view.PlaceWindow(c.corner, true);
    view.sizeForFont = c.size;
    view.fontChoice = FontDescription{};
    // The height only makes the font a new one. The size the window takes comes from sizeForFont,
    // so the cases do not depend on real font metrics.
    view.fontChoice->height = -64;
    window.OnCommand(kFontCommand);
    // The desktop is (100, 50) to (1380, 1074).
    EXPECT_EQ(view.window.left, c.placed.x);
    EXPECT_EQ(view.window.top, c.placed.y);
    EXPECT_EQ(view.window.right - view.window.left, c.size.x);
    EXPECT_EQ(view.placedOnTop, true);  // the z-order stays
}

// A window that sticks out is moved back by its far edge: 1380 - 700 = 680 across and 1074 - 200 =
// 874 down, or 2660 - 700 = 1960 on the second screen. When it is wider than the screen the left
// edge wins, giving 100 rather than 1380 - 1500 = -120. In "past both" the grown window would
// reach from 1300 to 2000, mostly over the second screen, yet it returns to the primary.
INSTANTIATE_TEST_SUITE_P(
    Places, GrownFontTest,
    ::testing::Values(GrownFontCase{"fits where it is", {200, 100}, {700, 200}, {200, 100}},
                      GrownFontCase{"fits exactly", {680, 874}, {700, 200}, {680, 874}},
                      GrownFontCase{"past the right edge", {900, 600}, {700, 200}, {680, 600}},
                      GrownFontCase{"past the bottom", {200, 1000}, {700, 200}, {200, 874}},
                      GrownFontCase{"past both", {1300, 1000}, {700, 200}, {680, 874}},
                      GrownFontCase{"wider than the desktop keeps its left edge in", {900, 600}, {1500, 200}, {100, 600}},
                      GrownFontCase{"on another screen stays there", {1500, 600}, {700, 200}, {1500, 600}},
                      GrownFontCase{"past the second screen's right edge", {2300, 600}, {700, 200}, {1960, 600}}),
    [](const auto& info) { return TestName(info.param.name); });

TEST_F(CommandTest, FontCancelChangesNothing) {
    WindowLogic& window = Start();
    const FontDescription before = window.windowState().font;
    // Forgets what was recorded during Start, so that the comparison below covers the command
    // alone.
    view.calls.clear();
    window.OnCommand(kFontCommand);
    EXPECT_EQ(view.calls, std::vector<std::string>{"ChooseFont"});
    EXPECT_EQ(window.windowState().font, before);
    // This also requires Start to have given the boxes the font of the window state.
    EXPECT_EQ(view.boxFont, before);
}

TEST_F(CommandTest, HelpTopicsAndF1OpenTheHelpPage) {
    WindowLogic& window = Start();
    window.OnCommand(kHelpTopicsCommand);
    EXPECT_EQ(view.helpPages, 1);
    window.OnHelpInfo();
    EXPECT_EQ(view.helpPages, 2);
    EXPECT_TRUE(view.boxes.empty());
}

TEST_F(CommandTest, HelpThatNoProgramOpensNamesThePageInABox) {
    WindowLogic& window = Start();
    Prepare(u"2+2", u"4");
    // The last address contains %s, so a message built by using the address as a format string
    // would not come out unchanged.
    for (const std::string address : {"/home/user/.cache/orvel/orvel-help.html", "https://orvel.example.org/help/?from=Orvel",
                                      "C:\\Users\\%s\\AppData\\Local\\Temp\\orvel-help.html"}) {
        SCOPED_TRACE(address);
        // The rounds share one window and one view, so boxes of the previous round must go before
        // the exact comparison.
        view.boxes.clear();
        view.unopenedHelpPage = address;
        window.OnHelpInfo();
        EXPECT_EQ(view.boxes,
                  std::vector<std::string>{"Orvel|No program could open the help page. Open it in a web browser:\n" + address});
        EXPECT_EQ(view.expression, u"2+2");
        EXPECT_EQ(view.result, u"4");
        EXPECT_EQ(view.beeps, 0);
    }
}

TEST_F(CommandTest, AboutShowsTheAboutBoxAndChangesNothingElse) {
    WindowLogic& window = Start();
    Prepare(u"2+2", u"before");
    window.OnCommand(kAboutCommand);
    // Comparing the full list shows that nothing is recomputed and the focus is not moved.
    EXPECT_EQ(view.calls, std::vector<std::string>{"ShowAboutBox"});
    EXPECT_EQ(view.aboutBoxes, 1);
}

TEST_F(CommandTest, OtherIdsDoNothing) {
    WindowLogic& window = Start();
    Prepare(u"2+2", u"before");
    for (const int id : {0, -1, 19, 23, 28, 42, 44, 49, 1002}) window.OnCommand(id);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(view.result, u"before");
    // Rounding digits follow from the id, so an id outside 30 to 39 must not get that far: 28
    // would give -2 and 42 would give 12.
    EXPECT_EQ(window.settings().roundingDigits, -1);
}

// Every radio item of the menu is a command the logic knows: choosing it moves a mark to it.
TEST_F(CommandTest, EveryRadioItemOfTheMenuMarksItself) {
    WindowLogic& window = Start();
    // The items are chosen one after another in the same window, so each starts from the marks its
    // predecessors left.
    for (const MenuEntry& entry : OptionsMenuEntries()) {
        if (entry.kind != MenuEntry::RadioItem) continue;
        window.OnCommand(entry.commandId);
        // Kept in a variable so that begin and end below belong to the same vector.
        const std::vector<long long> marks = view.Marks();
        EXPECT_NE(std::find(marks.begin(), marks.end(), entry.commandId), marks.end()) << entry.label;
    }
}

}  // namespace
}  // namespace orvel::test
