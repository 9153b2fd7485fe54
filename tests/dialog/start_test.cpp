// Start: the state file read or the defaults set, then applied to the window and the menu marks.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/menu_commands.h"
#include "window_logic_test_support.h"

namespace orvel::test {
namespace {

// The window of view.window's size centred on view.desktop.
constexpr Point kCentred{(100 + 1380) / 2 - 400 / 2, (50 + 1074) / 2 - 90 / 2};

// snprintf cuts a face name that is longer than the array and still ends it with a null.
FontDescription Font(const char* face, std::int32_t height, std::int32_t weight, std::uint8_t italic) {
    FontDescription font;
    std::snprintf(font.faceName, sizeof font.faceName, "%s", face);
    font.height = height;
    font.weight = weight;
    font.italic = italic;
    return font;
}

using WindowStartTest = WindowLogicTest;

// No state file exists here, so every value is a default. The 400 by 90 window lands at (540,
// 517), and roundingDigits -1 shows as the mark on kRoundAutoCommand.
TEST_F(WindowStartTest, FirstStartCentresOnTopWithVerdanaAndMarksRadiansAutoDecimal) {
    const WindowLogic& started = Start();
    EXPECT_EQ(view.window.left, kCentred.x);
    EXPECT_EQ(view.window.top, kCentred.y);
    EXPECT_EQ(view.placedOnTop, true);
    EXPECT_EQ(view.pin, true);
    EXPECT_EQ(view.boxFont, Font("Verdana", -13, 0, 0));
    EXPECT_EQ(view.Marks(), (std::vector<long long>{kRoundAutoCommand, kRadiansCommand, kDecimalCommand}));
    EXPECT_TRUE(view.expressionFocused);
    EXPECT_EQ(started.settings().roundingDigits, -1);
    EXPECT_EQ(started.settings().numberFormat, Decimal);
    EXPECT_FALSE(started.settings().degrees);
    EXPECT_FALSE(std::filesystem::exists(statePath));  // nothing is written before the window closes
}

TEST_F(WindowStartTest, AWindowTheBoxFontGrowsIsCentredAtItsNewSize) {
    for (const Point size : {Point{400, 150}, Point{700, 90}, Point{700, 150}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        // A fresh view brings back the 400 by 90 window at (0, 0), so no round starts from the
        // place and size the last one left.
        view = RecordingView{};
        view.sizeForFont = size;
        Start();
        // The centre of the desktop is (740, 562), so a 700 by 150 window belongs at (390, 487).
        // Centring with the size from before the font was set would give (540, 517).
        EXPECT_EQ(view.window.left, (100 + 1380) / 2 - size.x / 2);
        EXPECT_EQ(view.window.top, (50 + 1074) / 2 - size.y / 2);
    }
}

TEST_F(WindowStartTest, AppliesFontPinPlaceAndMarksInThatOrderThenFocuses) {
    Start();
    // The font has to come before PlaceWindow because it can change the size that the placing
    // works with. The three MarkMenuItem calls are one for each group: rounding, angles and
    // format.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"SetBoxFont", "ShowOnTopState", "PlaceWindow", "MarkMenuItem",
                                                    "MarkMenuItem", "MarkMenuItem", "ShowMenuCheck",
                                                    "FocusExpressionBox"}));
}

struct StateFileCase {
    std::string name;
    Bytes content;
    Point position;
    bool onTop;
    FontDescription font;
    std::vector<long long> marks;
};

void PrintTo(const StateFileCase& c, std::ostream* os) { *os << c.name; }

class StateFileStartTest : public WindowLogicTestWithParam<StateFileCase> {};

TEST_P(StateFileStartTest, AppliesWhatTheFileHoldsOrTheDefaults) {
    const StateFileCase& c = GetParam();
    // The file has to be there before Start, which reads it.
    WriteFile(statePath, c.content);
    Start();
    EXPECT_EQ(view.window.left, c.position.x);
    EXPECT_EQ(view.window.top, c.position.y);
    EXPECT_EQ(view.placedOnTop, c.onTop);
    EXPECT_EQ(view.pin, c.onTop);
    EXPECT_EQ(view.boxFont, c.font);
    EXPECT_EQ(view.Marks(), c.marks);
    EXPECT_TRUE(view.expressionFocused);
}

// The name follows its length, so "Arial" is preceded by a 5.
Bytes Face(const std::string& face) { return Hex({static_cast<int>(face.size())}) + face; }

// Each field differs from what a first start sets, so a value that was not taken from the file
// shows up in the tests.
const RecordFields kSaved{.onTop = 0, .roundingDigits = 3, .numberFormat = Octal, .left = 300, .top = 250,
                          .faceName = Face("Arial"), .height = -15, .italic = 1, .weight = 700, .degrees = 1};

// last must not exceed the size: the unsigned difference would wrap and nothing would be cut off.
Bytes Without(const Bytes& bytes, std::size_t last) { return bytes.substr(0, bytes.size() - last); }

// The fields come in by value, so kSaved stays as it is for the other cases.
Bytes With(RecordFields fields, std::int32_t rounding, std::int32_t format, std::uint8_t degrees) {
    fields.roundingDigits = rounding;
    fields.numberFormat = format;
    fields.degrees = degrees;
    return Encode(fields);
}

Bytes At(RecordFields fields, std::int32_t left, std::int32_t top) {
    fields.left = left;
    fields.top = top;
    return Encode(fields);
}

// Repeats the font fields of kSaved and has to change with them.
const FontDescription kArial = Font("Arial", -15, 700, 1);
const FontDescription kVerdana = Font("Verdana", -13, 0, 0);
const std::vector<long long> kDefaultMarks{kRoundAutoCommand, kRadiansCommand, kDecimalCommand};

// A record one byte short is dropped whole, not just its degrees. Values that fit no menu item,
// such as 57 and -4, leave their group unmarked while the rest of the file still counts, and a
// degrees byte of 9 counts as on. A position off the desktop is replaced by the centre, with font
// and marks kept. The corner (1379, 1073) is still inside, so the window is only pushed back to
// (980, 984). Item 33 is the mark for three digits.
INSTANTIATE_TEST_SUITE_P(
    Files, StateFileStartTest,
    ::testing::Values(
        StateFileCase{"complete", Encode(kSaved), {300, 250}, false, kArial, {33, kDegreesCommand, kOctalCommand}},
        StateFileCase{"degrees byte missing", Without(Encode(kSaved), 1), kCentred, true, kVerdana, kDefaultMarks},
        StateFileCase{"empty", "", kCentred, true, kVerdana, kDefaultMarks},
        StateFileCase{"values without an item", With(kSaved, 57, -4, 0), {300, 250}, false, kArial, {kRadiansCommand}},
        StateFileCase{"extreme numbers", With(kSaved, INT_MAX, INT_MIN, 9), {300, 250}, false, kArial,
                      {kDegreesCommand}},
        StateFileCase{"position off the desktop", At(kSaved, -32000, -32000), kCentred, false, kArial,
                      {33, kDegreesCommand, kOctalCommand}},
        StateFileCase{"corner just inside the desktop", At(kSaved, 1379, 1073), {1380 - 400, 1074 - 90}, false,
                      kArial, {33, kDegreesCommand, kOctalCommand}}),
    [](const auto& info) { return TestName(info.param.name); });

// The restored window shows whole on the screen its stored corner is on, at the size its box font
// gave it.
struct PlacementCase {
    std::string name;
    Bytes content;
    // Pixels the box font adds to the height of 90.
    std::int32_t fontGrowth;
    Point position;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class PlacementStartTest : public WindowLogicTestWithParam<PlacementCase> {};

TEST_P(PlacementStartTest, ShowsTheWindowWholeOnTheScreenOfItsCorner) {
    const PlacementCase& c = GetParam();
    // A second screen right of the primary (100, 50, 1380, 1074), its top 400 pixels lower.
    view.screens.push_back({{1380, 450, 2180, 1050}, {1380, 450, 2180, 1050}});
    // Set before Start, since the growth happens when Start sets the box font.
    view.fontGrowth = c.fontGrowth;
    WriteFile(statePath, c.content);
    Start();
    EXPECT_EQ(view.window.left, c.position.x);
    EXPECT_EQ(view.window.top, c.position.y);
    // A window that would not fit at its corner is moved, never made smaller.
    EXPECT_EQ(view.window.bottom - view.window.top, 90 + c.fontGrowth);
}

// From (2100, 1000) the window is pushed back to 2180 - 400 = 1780 and 1050 - 90 = 960, the limits
// of the second screen. (1500, 100) lies right of the primary and above the second screen, so the
// window is centred on the primary. A growth of 60 makes it 150 high: near the bottom its top
// moves up to 924, and on a first start the centred top rises by half the growth, to 487.
INSTANTIATE_TEST_SUITE_P(
    Screens, PlacementStartTest,
    ::testing::Values(PlacementCase{"whole on the second screen", At(kSaved, 1500, 500), 0, {1500, 500}},
                      PlacementCase{"past the second screen's corner", At(kSaved, 2100, 1000), 0, {1780, 960}},
                      PlacementCase{"above the second screen, on none", At(kSaved, 1500, 100), 0, kCentred},
                      PlacementCase{"a larger font near the bottom", At(kSaved, 300, 1000), 60, {300, 1074 - 150}},
                      PlacementCase{"a larger font on a first start", "", 60, {kCentred.x, kCentred.y - 30}}),
    [](const auto& info) { return TestName(info.param.name); });

TEST_F(WindowStartTest, SettingsComeFromTheFile) {
    WriteFile(statePath, Encode(kSaved));
    const WindowLogic& started = Start();
    EXPECT_EQ(started.settings().roundingDigits, 3);
    EXPECT_EQ(started.settings().numberFormat, Octal);
    EXPECT_TRUE(started.settings().degrees);
}

// A save that a crash cut short left its new file beside the state file.
TEST_F(WindowStartTest, RemovesWhatAnInterruptedSaveLeftAndReadsTheFile) {
    WriteFile(statePath, Encode(kSaved));
    // The leftover holds only the first 20 bytes of the record, so it could not pass for a whole
    // state file.
    WriteFile(statePath + ".new-4711-0", Encode(kSaved).substr(0, 20));
    const WindowLogic& started = Start();
    // The listing names just the state file, so the leftover is gone; the 3 digits below show that
    // the file itself was kept and read.
    EXPECT_EQ(folder.Listing(), "dataclc.dat");
    EXPECT_EQ(started.settings().roundingDigits, 3);
}

TEST_F(WindowStartTest, StateFileThatIsAFolderGivesTheDefaults) {
    // The path exists but cannot be read as a file, and the start goes on with the defaults
    // instead of failing.
    std::filesystem::create_directory(statePath);
    const WindowLogic& started = Start();
    EXPECT_EQ(view.Marks(), kDefaultMarks);
    EXPECT_TRUE(started.windowState().onTop);
}

}  // namespace
}  // namespace orvel::test
