// Close: the state written byte for byte, and what a restart brings back of it.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/menu_commands.h"
#include "window_logic_test_support.h"

namespace orvel::test {
namespace {

using WindowCloseTest = WindowLogicTest;

TEST_F(WindowCloseTest, FirstStartThenCloseAt100And200WritesTheDefaultRecord) {
    WindowLogic& window = Start();
    view.window = {100, 200, 500, 290};
    window.OnClose();
    // The whole file is compared, so a change to the order, size or default of a field fails here.
    EXPECT_EQ(ReadFile(statePath), Hex({0x01, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00,
                                        0x64, 0x00, 0x00, 0x00, 0xC8, 0x00, 0x00, 0x00, 0x07}) +
                                       "Verdana" + Hex({0xF3, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

TEST_F(WindowCloseTest, RestartRestoresEverythingSaved) {
    {
        WindowLogic& window = Start();
        // Turns on-top off, as the window starts with it on; a restart that fell back to the
        // default would fail below.
        window.OnTopToggle();
        window.OnCommand(33);
        window.OnCommand(kHexCommand);
        window.OnCommand(kDegreesCommand);
        FontDescription font;
        std::snprintf(font.faceName, sizeof font.faceName, "DejaVu Serif");
        font.height = -18;
        font.weight = 700;
        font.italic = font.underline = 1;
        view.fontChoice = font;
        window.OnCommand(kFontCommand);
        // The position is set right before closing, and its left and top, 150 and 120, are what
        // the restart has to bring back.
        view.window = {150, 120, 550, 210};
        window.OnClose();
    }
    // A fresh view holds nothing the first window did, so the marks, font and placement seen below
    // come from the restart.
    view = RecordingView();
    const WindowLogic& restarted = Start();
    EXPECT_FALSE(restarted.windowState().onTop);
    // The optional tells a view that was given false from one that was given nothing.
    EXPECT_EQ(view.placedOnTop, std::optional(false));
    EXPECT_EQ(view.pin, std::optional(false));
    EXPECT_EQ(restarted.settings().roundingDigits, 3);
    EXPECT_EQ(restarted.settings().numberFormat, NumberFormat::Hex);
    EXPECT_TRUE(restarted.settings().degrees);
    EXPECT_EQ(view.Marks(), (std::vector<long long>{33, kDegreesCommand, kHexCommand}));
    EXPECT_EQ(view.window.left, 150);
    EXPECT_EQ(view.window.top, 120);
    // Has to stop the test when no font was set, as the lines below dereference it.
    ASSERT_TRUE(view.boxFont.has_value());
    EXPECT_STREQ(view.boxFont->faceName, "DejaVu Serif");
    EXPECT_EQ(view.boxFont->height, -18);
    EXPECT_EQ(view.boxFont->weight, 700);
    EXPECT_EQ(view.boxFont->italic, 1);
    EXPECT_EQ(view.boxFont->underline, 0);  // underline is not kept
}

TEST_F(WindowCloseTest, ReservedFieldsComeBackUnchanged) {
    RecordFields fields;
    // Both reserved values differ from the defaults, so writing a default record instead of what
    // was read would fail. The window goes to 100, 200, the place the default record holds, so
    // nothing else in the file changes.
    fields.reservedInteger = 7;
    fields.reservedText = Hex({3}) + "abc";
    WriteFile(statePath, Encode(fields));
    WindowLogic& window = Start();
    view.window = {100, 200, 500, 290};
    window.OnClose();
    EXPECT_EQ(ReadFile(statePath), Encode(fields));
}

TEST_F(WindowCloseTest, ShortFileGivesDefaultsAndTheReservedIntegerStartsAgainAtZero) {
    RecordFields fields;
    fields.reservedInteger = 7;
    fields.roundingDigits = 4;
    // The cut record is dropped as a whole: neither the 4 digits nor the 7 come back, and the file
    // written is the default record.
    WriteFile(statePath, Encode(fields).substr(0, 20));
    WindowLogic& window = Start();
    view.window = {100, 200, 500, 290};
    window.OnClose();
    EXPECT_EQ(ReadFile(statePath), Encode(RecordFields{}));
}

TEST_F(WindowCloseTest, UnwritableStateFileClosesQuietly) {
    // A directory in place of the file makes opening it for writing fail, even for a user whom
    // file permissions do not stop.
    std::filesystem::create_directory(statePath);
    WindowLogic& window = Start();
    window.OnClose();
    // The failed write must not raise a message box, and the directory must still be there
    // afterwards.
    EXPECT_TRUE(view.boxes.empty());
    EXPECT_TRUE(std::filesystem::is_directory(statePath));
}

}  // namespace
}  // namespace orvel::test
