// Group digits and Engineering in the window: the shown result, the marks, what is copied, and
// what a restart brings back without changing the state file's record.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/menu_commands.h"
#include "window_logic_test_support.h"

namespace orvel::test {
namespace {

using DisplayOptionsTest = WindowLogicTest;

TEST_F(DisplayOptionsTest, GroupDigitsChecksItselfAndRegroupsTheResultAtOnce) {
    WindowLogic& window = Start();
    EXPECT_EQ(view.checks[kGroupDigitsCommand], false);
    Prepare(u"1234567891.25");
    window.OnResultCommand();
    EXPECT_EQ(view.result, u"1234567891.25");  // the default display is unchanged
    window.OnCommand(kGroupDigitsCommand);
    EXPECT_EQ(view.checks[kGroupDigitsCommand], true);
    EXPECT_EQ(view.result, u"1\u202f234\u202f567\u202f891.25");
    window.OnCommand(kHexCommand);
    EXPECT_EQ(view.result, u"0x499602d3");  // Decimal results only
    window.OnCommand(kDecimalCommand);
    window.OnCommand(kGroupDigitsCommand);
    EXPECT_EQ(view.checks[kGroupDigitsCommand], false);
    EXPECT_EQ(view.result, u"1234567891.25");
}

TEST_F(DisplayOptionsTest, EngineeringIsTheExponentFormatWithAMarkOfItsOwn) {
    WindowLogic& window = Start();
    Prepare(u"12345");
    window.OnCommand(kEngineeringCommand);
    EXPECT_EQ(view.result, u"12.345000e+003");
    EXPECT_EQ(window.settings().numberFormat, NumberFormat::Exponent);
    EXPECT_EQ(view.Marks(), (std::vector<long long>{kRoundAutoCommand, kRadiansCommand, kEngineeringCommand}));
    window.OnCommand(32);
    EXPECT_EQ(view.result, u"12.35e+003");  // the rounding counts the mantissa's decimals
    window.OnCommand(kExponentCommand);
    EXPECT_EQ(view.result, u"1.234500e+004");
    EXPECT_EQ(view.Marks(), (std::vector<long long>{32, kRadiansCommand, kExponentCommand}));
    EXPECT_FALSE(window.displayOptions().engineering);
}

TEST_F(DisplayOptionsTest, CopyResultPutsPlainDigitsOrTheHintsText) {
    WindowLogic& window = Start();
    window.OnCommand(kCopyResultCommand);
    EXPECT_FALSE(view.clipboard.has_value());  // nothing shown, nothing copied
    window.OnCommand(kGroupDigitsCommand);
    Prepare(u"1234567891.25");
    window.OnResultCommand();
    window.OnCommand(kCopyResultCommand);
    EXPECT_EQ(view.clipboard, std::optional<std::u16string>(u"1234567891.25"));
    // The result box's own Copy: a selected part without separators, everything when nothing is.
    EXPECT_EQ(window.CopiedText(u"234\u202f567\u202f8"), u"2345678");
    EXPECT_EQ(window.CopiedText(u""), u"1234567891.25");

    Prepare(u"2+");
    window.OnResultCommand();
    window.OnCommand(kCopyResultCommand);
    EXPECT_EQ(view.clipboard, std::optional<std::u16string>(u"Paste number here"));
    EXPECT_EQ(window.CopiedText(u"here\u202f "), u"here\u202f ");

    // A failed request leaves both boxes, and so what is copied, as they were.
    view.boxes.clear();
    Prepare(u"sin()");
    window.OnResultCommand();
    window.OnCommand(kCopyResultCommand);
    EXPECT_EQ(view.clipboard, std::optional<std::u16string>(u"Paste number here"));
}

TEST_F(DisplayOptionsTest, ChoicesSurviveARestartAndTheRecordStaysTheExponentFormats) {
    {
        WindowLogic& window = Start();
        window.OnCommand(kExponentCommand);
        view.window = {100, 200, 500, 290};
        window.OnClose();
    }
    const Bytes exponentRecord = ReadFile(statePath);
    EXPECT_FALSE(std::filesystem::exists(folder / "orvel-display.txt"));  // nothing changed, nothing written
    {
        view = RecordingView();
        WindowLogic& window = Start();
        window.OnCommand(kGroupDigitsCommand);
        window.OnCommand(kEngineeringCommand);
        view.window = {100, 200, 500, 290};
        window.OnClose();
    }
    EXPECT_EQ(ReadFile(statePath), exponentRecord);
    view = RecordingView();
    WindowLogic& restarted = Start();
    EXPECT_TRUE(restarted.displayOptions().groupDigits);
    EXPECT_TRUE(restarted.displayOptions().engineering);
    EXPECT_EQ(view.checks[kGroupDigitsCommand], true);
    EXPECT_EQ(view.Marks(), (std::vector<long long>{kRoundAutoCommand, kRadiansCommand, kEngineeringCommand}));
    Prepare(u"0.000123");
    restarted.OnResultCommand();
    EXPECT_EQ(view.result, u"123.000000e-006");
}

// Another program that shares the state file may choose another format: Engineering then has no
// mark and shows nothing of itself.
TEST_F(DisplayOptionsTest, EngineeringStoredBesideAnotherFormatStaysUnshown) {
    WriteFile(folder / "orvel-display.txt", "Orvel display options 1\ngroup digits: off\nengineering: on\n");
    RecordFields fields;
    fields.numberFormat = NumberFormat::Hex;
    WriteFile(statePath, Encode(fields));
    WindowLogic& window = Start();
    EXPECT_EQ(view.Marks(), (std::vector<long long>{kRoundAutoCommand, kRadiansCommand, kHexCommand}));
    Prepare(u"255");
    window.OnResultCommand();
    EXPECT_EQ(view.result, u"0xff");
}

TEST_F(DisplayOptionsTest, AFileThisVersionCannotReadStaysUntilTheUserChoosesAgain) {
    const Bytes unknown = "Orvel display options 2\nsomething: new\n";
    WriteFile(folder / "orvel-display.txt", unknown);
    WindowLogic& window = Start();
    EXPECT_FALSE(window.displayOptions().groupDigits);
    window.OnCommand(kHexCommand);
    window.OnClose();
    EXPECT_EQ(ReadFile(folder / "orvel-display.txt"), unknown);
}

}  // namespace
}  // namespace orvel::test
