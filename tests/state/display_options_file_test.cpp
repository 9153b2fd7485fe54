// The display options' file beside the state file: its text, its load and its save.
#include <string>

#include <gtest/gtest.h>

#include "state/display_options_file.h"
#include "state_test_support.h"

namespace orvel::test {
namespace {

constexpr DisplayOptions kBoth{.groupDigits = true, .engineering = true};
constexpr DisplayOptions kGroupOnly{.groupDigits = true, .engineering = false};

// One content of the options file and what Load must give for it. An empty loaded stands for the
// defaults, which are both options off.
struct LoadCase {
    std::string description;
    std::optional<Bytes> file;  // nothing: no file
    DisplayOptions loaded;
};

// GoogleTest finds this by its name and prints the description in failure messages instead of the
// bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.description; }

class DisplayOptionsLoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(DisplayOptionsLoadTest, GivesTheStoredOptionsOrTheDefaults) {
    const LoadCase& c = GetParam();
    TempFolder folder;
    // An empty string still creates a file, so "empty" and "missing" are different cases.
    if (c.file) WriteFile(folder / "orvel-display.txt", *c.file);
    // The constructor takes the state file's path, and the options are found under their own name
    // in the same folder. The state file itself does not exist here, and Load must not need it.
    const DisplayOptions loaded = DisplayOptionsFile(folder / "dataclc.dat").Load();
    EXPECT_EQ(loaded.groupDigits, c.loaded.groupDigits);
    EXPECT_EQ(loaded.engineering, c.loaded.engineering);
    // Loading never touches the file, whatever it holds.
    if (c.file) {
        EXPECT_EQ(ReadFile(folder / "orvel-display.txt"), *c.file);
    }
}

const std::string kHeader = "Orvel display options 1\n";

// A faulty line rejects the whole file, not just itself: in "unknown name" the good line "group
// digits: on" comes first, yet the defaults are expected because "colour: on" follows. A line that
// is merely absent is no fault and leaves its option at the default. Descriptions must stay
// distinct after TestName, since GoogleTest needs unique test names.
INSTANTIATE_TEST_SUITE_P(
    Files, DisplayOptionsLoadTest,
    ::testing::Values(
        LoadCase{"missing", std::nullopt, {}},
        LoadCase{"both on", kHeader + "group digits: on\nengineering: on\n", kBoth},
        LoadCase{"one on", kHeader + "group digits: on\nengineering: off\n", kGroupOnly},
        LoadCase{"any order, CR LF, no last line break", "Orvel display options 1\r\nengineering: off\r\ngroup digits: on",
                 kGroupOnly},
        LoadCase{"a line missing keeps its default", kHeader + "group digits: on\n", kGroupOnly},
        LoadCase{"empty", "", {}},
        LoadCase{"unknown version", "Orvel display options 2\ngroup digits: on\nengineering: on\n", {}},
        LoadCase{"another file", "[Settings]\ngroup digits: on\n", {}},
        LoadCase{"unknown name", kHeader + "group digits: on\ncolour: on\n", {}},
        LoadCase{"unknown value", kHeader + "group digits: yes\n", {}},
        LoadCase{"a name twice", kHeader + "group digits: on\ngroup digits: off\n", {}},
        LoadCase{"no colon", kHeader + "group digits on\n", {}},
        LoadCase{"cut in a line", kHeader + "group digits: o", {}},
        LoadCase{"binary", Hex({0x00, 0xFF, 0x4F, 0x72, 0x0A, 0xC3}), {}},
        LoadCase{"too large", kHeader + "group digits: on\n" + std::string(8192, '\n'), {}}),
    [](const auto& info) { return TestName(info.param.description); });

TEST(DisplayOptionsFileTest, SavesWhatItLoadsBackAndReplacesTheOldFile) {
    TempFolder folder;
    const DisplayOptionsFile file(folder / "dataclc.dat");
    // Each round saves over the file of the round before. The defaults come last, so an option
    // left on by an earlier save would show up in the checks.
    for (const DisplayOptions options : {kBoth, kGroupOnly, DisplayOptions{}}) {
        ASSERT_TRUE(file.Save(options));
        const DisplayOptions loaded = file.Load();
        EXPECT_EQ(loaded.groupDigits, options.groupDigits);
        EXPECT_EQ(loaded.engineering, options.engineering);
    }
    // Options that are off are written out as lines of their own, not left out.
    EXPECT_EQ(ReadFile(folder / "orvel-display.txt"), kHeader + "group digits: off\nengineering: off\n");
    // The folder holds just this one file: no temporary file remains after three saves, and saving
    // options does not create the state file.
    EXPECT_EQ(folder.Listing(), "orvel-display.txt");
}

TEST(DisplayOptionsFileTest, WithoutAStatePathReadsAndWritesNothing) {
    const DisplayOptionsFile file("");
    // kBoth differs from the defaults, so options kept anywhere in spite of the failed save would
    // show in the load that follows.
    EXPECT_FALSE(file.Save(kBoth));
    EXPECT_FALSE(file.Load().groupDigits);
}

}  // namespace
}  // namespace orvel::test
