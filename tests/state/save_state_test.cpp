/*
 * Saves window state and settings through StateFile and compares the files with expected bytes,
 * either spelled out or built by Encode from RecordFields. Most tests start from the fixture's
 * fresh folder and first-start state; some write a file first and load it, to show what a save
 * carries over. Others put an obstacle in the path and check that the save fails and leaves what
 * was there. The last runs two saving threads against a loading one, with the file's path as their
 * only link.
 */
#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

#include "save_state_fixture.h"

namespace orvel::test {
namespace {

TEST_F(SaveStateTest, FirstStartClosedAt100And200WritesExactly40Bytes) {
    ASSERT_TRUE(file_.SaveState(state_, settings_, Rect{100, 200, 500, 300}));
    // Integers are stored low byte first, so 100 is 64 00 00 00 and -13 is F3 FF FF FF. The face
    // name follows a byte with its length, 7. The sizes add up to 1 + 5 x 4 + 8 + 4 + 1 + 4 + 1 +
    // 1 = 40.
    EXPECT_EQ(ReadFile(path_), Hex({0x01,                    // on top
                                    0x00, 0x00, 0x00, 0x00,  // reserved integer
                                    0xFF, 0xFF, 0xFF, 0xFF,  // rounding digits: Auto
                                    0x00, 0x00, 0x00, 0x00,  // number format: Decimal
                                    0x64, 0x00, 0x00, 0x00,  // left
                                    0xC8, 0x00, 0x00, 0x00,  // top
                                    0x07, 'V', 'e', 'r', 'd', 'a', 'n', 'a',
                                    0xF3, 0xFF, 0xFF, 0xFF,  // height -13
                                    0x00,                    // italic
                                    0x00, 0x00, 0x00, 0x00,  // weight
                                    0x00,                    // reserved text, empty
                                    0x00}));                 // degrees
    // A save also updates the caller's state from the rectangle it is given.
    EXPECT_EQ(state_.position.x, 100);
    EXPECT_EQ(state_.position.y, 200);
    EXPECT_EQ(state_.windowRect.right, 500);
    EXPECT_EQ(state_.windowRect.bottom, 300);
}

TEST(SaveStateElsewhereTest, ReadsOneFileAndSavesToTheOther) {
    TempFolder folder;
    RecordFields fields;
    fields.onTop = 0;
    fields.left = 300;
    WriteFile(folder / "beside", Encode(fields));
    // With two paths, loads read the first and saves write the second.
    StateFile file(folder / "beside", folder / "saved");
    WindowState state = DefaultState().window;
    CalcSettings settings;
    ASSERT_TRUE(file.LoadState(state, settings));
    EXPECT_FALSE(state.onTop);
    ASSERT_TRUE(file.SaveState(state, settings, Rect{100, 200, 500, 300}));
    EXPECT_EQ(ReadFile(folder / "beside"), Encode(fields));
    // The position comes from the rectangle passed to the save, not from the 300 that was loaded,
    // while the loaded onTop of 0 is kept.
    fields.left = 100;
    EXPECT_EQ(ReadFile(folder / "saved"), Encode(fields));
}

struct ReservedTextCase {
    std::size_t length;
    Bytes prefix;
};

void PrintTo(const ReservedTextCase& c, std::ostream* out) { *out << c.length << " characters"; }

class ReservedTextPrefixTest : public SaveStateTest, public testing::WithParamInterface<ReservedTextCase> {};

TEST_P(ReservedTextPrefixTest, WritesTheShortestFormAndReadsItBack) {
    const std::string text(GetParam().length, 'r');
    file_.reservedText = text;
    ASSERT_TRUE(file_.SaveState(state_, settings_, Rect{100, 200, 500, 300}));

    RecordFields expected;
    expected.reservedText = GetParam().prefix + text;
    EXPECT_EQ(ReadFile(path_), Encode(expected));

    // A new object, so the text can only come from the file and not from what was set above.
    StateFile again(path_);
    ASSERT_TRUE(again.LoadState(state_, settings_));
    EXPECT_EQ(again.reservedText, text);
}

// Lengths up to 254 take one byte. From 255 on, FF announces two bytes, low byte first: 65533 is
// FFFD in hex and becomes FF FD FF. 65534 already takes the longest form, FF FF FF and then four
// bytes, although it would fit in two.
INSTANTIATE_TEST_SUITE_P(Lengths, ReservedTextPrefixTest,
                         testing::Values(ReservedTextCase{0, Hex({0x00})},                  //
                                         ReservedTextCase{3, Hex({0x03})},                  //
                                         ReservedTextCase{254, Hex({0xFE})},                //
                                         ReservedTextCase{255, Hex({0xFF, 0xFF, 0x00})},    //
                                         ReservedTextCase{65533, Hex({0xFF, 0xFD, 0xFF})},  //
                                         ReservedTextCase{65534, Hex({0xFF, 0xFF, 0xFF}) + Le32(65534)}));

struct RoundTripCase {
    const char* what;
    RecordFields fields;
};

void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.what; }

class RoundTripTest : public SaveStateTest, public testing::WithParamInterface<RoundTripCase> {};

// What a load brings, the reserved fields included, goes unchanged into the next save.
TEST_P(RoundTripTest, SavingWhatWasLoadedWritesTheSameBytes) {
    const RecordFields& fields = GetParam().fields;
    const Bytes original = Encode(fields);
    WriteFile(path_, original);
    StateFile loaded(path_);
    WindowState state;
    CalcSettings settings;
    ASSERT_TRUE(loaded.LoadState(state, settings));
    // Left and top must repeat the loaded ones, as a save takes the position from this rectangle.
    // The 900s do not reach the file, which holds no right or bottom.
    ASSERT_TRUE(loaded.SaveState(state, settings, Rect{fields.left, fields.top, 900, 900}));
    EXPECT_EQ(ReadFile(path_), original);
}

// Starts from the first-start record and applies one change. A plain function pointer is enough
// because the lambdas passed in capture nothing.
RecordFields With(void (*change)(RecordFields&)) {
    RecordFields fields;
    change(fields);
    return fields;
}

INSTANTIATE_TEST_SUITE_P(
    Records, RoundTripTest,
    testing::Values(RoundTripCase{"first start", RecordFields{}},
                    RoundTripCase{"reserved 7 and abc", With([](RecordFields& f) {
                                      f.reservedInteger = 7;
                                      // Text fields hold their encoded form, so the length byte
                                      // has to be put in front by hand.
                                      f.reservedText = Hex({3}) + "abc";
                                  })},
                    RoundTripCase{"rounding digits 57", With([](RecordFields& f) { f.roundingDigits = 57; })},
                    RoundTripCase{"every field changed", With([](RecordFields& f) {
                                      f.onTop = 0;
                                      f.roundingDigits = 9;
                                      f.numberFormat = 3;
                                      f.left = 0;
                                      f.top = 0;
                                      f.faceName = Hex({31}) + std::string(31, 'F');
                                      f.height = 40;
                                      f.italic = 1;
                                      f.weight = 700;
                                      f.degrees = 1;
                                  })}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return TestName(info.param.what); });

TEST_F(SaveStateTest, CreatesMissingFolders) {
    const std::string path = folder_ / "config/orvel/dataclc.dat";
    StateFile nested(path);
    ASSERT_TRUE(nested.SaveState(state_, settings_, Rect{100, 200, 500, 300}));
    EXPECT_EQ(ReadFile(path), Encode(RecordFields{}));
}

TEST_F(SaveStateTest, FailsWhenTheFolderIsARegularFile) {
    // A file bears the name of the folder the save needs, so the folder cannot be created, and the
    // file must not be removed to make room.
    WriteFile(folder_ / "orvel", OldStateFile());
    StateFile inside(folder_ / "orvel/dataclc.dat");
    EXPECT_FALSE(inside.SaveState(state_, settings_, Rect{1, 2, 3, 4}));
    EXPECT_EQ(ReadFile(folder_ / "orvel"), OldStateFile());
    EXPECT_EQ(folder_.Listing(), "orvel");
}

TEST_F(SaveStateTest, FailsWhenAFolderStandsInTheFilesPlace) {
    ASSERT_TRUE(std::filesystem::create_directory(path_));
    // Keeps the folder from being empty, and would show if a save cleared it to make way for the
    // file.
    WriteFile(path_ + "/kept", OldStateFile());
    EXPECT_FALSE(file_.SaveState(state_, settings_, Rect{1, 2, 3, 4}));
    EXPECT_EQ(ReadFile(path_ + "/kept"), OldStateFile());
    EXPECT_EQ(folder_.Listing(), "dataclc.dat");
}

// Two copies closing at once while a third starts: every load sees one whole file or the other.
TEST_F(SaveStateTest, ConcurrentSavesNeverLeaveAMixedFile) {
    // The lengths differ widely so that a short record written over a long one, or a load that
    // caught half of each, would give a text equal to neither.
    const std::string first(10, '1'), second(300, '2');
    // The file must exist before the threads start, or the first load could fail. Its reserved
    // text is empty, which is why the reader accepts that as well.
    ASSERT_TRUE(file_.SaveState(state_, settings_, Rect{100, 200, 500, 300}));
    const auto saveRepeatedly = [&](const std::string& text) {
        // Each thread has its own object, state and settings, so the two meet only in the file.
        StateFile copy(path_);
        WindowState state = DefaultState().window;
        CalcSettings settings;
        copy.reservedText = text;
        for (int i = 0; i < 40; ++i) EXPECT_TRUE(copy.SaveState(state, settings, Rect{100, 200, 500, 300}));
    };
    std::atomic<int> saving{2};
    const auto saveUntilDone = [&](const std::string& text) {
        saveRepeatedly(text);
        // Counts down only after the thread's last save, so the loop below goes on loading as long
        // as either is still saving.
        --saving;
    };
    std::thread a(saveUntilDone, first), b(saveUntilDone, second);
    int loads = 0;
    // The second condition ensures at least one load even if both threads finish before the loop
    // begins.
    while (saving > 0 || loads == 0) {
        StateFile reader(path_);
        WindowState state;
        CalcSettings settings;
        EXPECT_TRUE(reader.LoadState(state, settings)) << "load " << loads;
        const std::string& text = reader.reservedText;
        EXPECT_TRUE(text.empty() || text == first || text == second) << text.size() << " bytes";
        ++loads;
    }
    // Both threads must be joined before they go out of scope, since destroying a joinable thread
    // ends the program.
    a.join();
    b.join();
    EXPECT_EQ(folder_.Listing(), "dataclc.dat");
}

}  // namespace
}  // namespace orvel::test
