/*
 * Checks how StateFile::LoadState decodes the binary state record, from plain values to cut files,
 * oversized lengths and refused memory. Tests fill a RecordFields, turn it into bytes with Encode,
 * write them to a temporary folder and look at what the load set: the window state, the settings,
 * and the reserved values kept on the StateFile itself. The fixtures with parameters build on
 * LoadStateTest, and the memory tests place an AllocationProbe around the load alone.
 */
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

#include "allocation_probe.h"
#include "state_test_support.h"

namespace orvel::test {
namespace {


// Gives each test a fresh folder, file object and outputs. The members depend on their order of
// declaration: path_ is built from folder_, and file_ from path_.
class LoadStateTest : public testing::Test {
protected:
    bool Load(const Bytes& bytes) {
        WriteFile(path_, bytes);
        return file_.LoadState(state_, settings_);
    }

    TempFolder folder_;
    std::string path_ = folder_ / "dataclc.dat";
    StateFile file_{path_};
    WindowState state_;
    CalcSettings settings_;
};

TEST_F(LoadStateTest, TakesEveryStoredValueAsItIsWithoutRangeChecks) {
    RecordFields fields;
    // Any non-zero byte counts as true, so 0x80 here and 2 for degrees below must both load as
    // true.
    fields.onTop = 0x80;
    fields.reservedInteger = 7;
    fields.roundingDigits = 57;
    fields.numberFormat = -4;
    fields.left = 1919;
    fields.top = 1079;
    // Strings are stored as a length followed by the characters, so the 5 is the length of
    // "Arial".
    fields.faceName = Hex({5}) + "Arial";
    fields.height = 9999;
    fields.italic = 0xFF;
    fields.weight = -700;
    fields.reservedText = Hex({3}) + "abc";
    fields.degrees = 2;
    ASSERT_TRUE(Load(Encode(fields) + "bytes after the last field are ignored"));

    EXPECT_TRUE(state_.onTop);
    EXPECT_EQ(file_.reservedInteger, 7);
    EXPECT_EQ(settings_.roundingDigits, 57);
    EXPECT_EQ(settings_.numberFormat, -4);
    EXPECT_EQ(state_.position.x, 1919);
    EXPECT_EQ(state_.position.y, 1079);
    EXPECT_STREQ(state_.font.faceName, "Arial");
    EXPECT_EQ(state_.font.height, 9999);
    EXPECT_EQ(state_.font.italic, 0xFF);
    EXPECT_EQ(state_.font.weight, -700);
    EXPECT_EQ(file_.reservedText, "abc");
    EXPECT_TRUE(settings_.degrees);
}

TEST_F(LoadStateTest, FailsWhenThereIsNoRegularFileToRead) {
    EXPECT_FALSE(file_.LoadState(state_, settings_)) << "missing";
    // The path now exists but names a directory, so a check for mere existence would not be enough
    // to make the load fail.
    ASSERT_TRUE(std::filesystem::create_directory(path_));
    EXPECT_FALSE(file_.LoadState(state_, settings_)) << "a folder";
}

TEST_F(LoadStateTest, FileWithoutTheDegreesByteFailsAndLeavesRadians) {
    const Bytes full = Encode(RecordFields{});
    // Degrees is the last byte of the record, so keeping 39 of the 40 bytes removes exactly that
    // field.
    ASSERT_EQ(full.size(), 40u);
    EXPECT_FALSE(Load(full.substr(0, 39)));
    EXPECT_FALSE(settings_.degrees);
}

// Cuts land inside every field, the multi-byte length prefixes included.
TEST_F(LoadStateTest, FileCutAtAnyByteFails) {
    RecordFields fields;
    // Both strings use longer length forms than they need, to give the cuts more prefix bytes to
    // land in: UTF-16 with a 16-bit length here, and a 64-bit length for the reserved text.
    fields.faceName = Hex({0xFF, 0xFE, 0xFF, 0xFF}) + Le16(7) + Utf16("Verdana");
    fields.reservedText = Hex({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}) + Le64(3) + "abc";
    fields.degrees = 1;
    const Bytes full = Encode(fields);
    for (std::size_t size = 0; size < full.size(); ++size) {
        // Cleared in each round, so that a true value afterwards could only come from this cut's
        // load.
        settings_.degrees = false;
        EXPECT_FALSE(Load(full.substr(0, size))) << "cut at " << size;
        EXPECT_FALSE(settings_.degrees) << "cut at " << size;
    }
    // The uncut bytes must load, which shows that the failures above came from the cuts and not
    // from the record.
    EXPECT_TRUE(Load(full));
    EXPECT_TRUE(settings_.degrees);
}

struct FaceCase {
    const char* form;
    Bytes encoded;
    std::string expected;
};

void PrintTo(const FaceCase& c, std::ostream* out) { *out << c.form; }

// LoadStateTest is already a testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class FaceNameFormTest : public LoadStateTest, public testing::WithParamInterface<FaceCase> {};

TEST_P(FaceNameFormTest, LoadsTheFaceName) {
    RecordFields fields;
    fields.faceName = GetParam().encoded;
    ASSERT_TRUE(Load(Encode(fields)));
    EXPECT_EQ(std::string(state_.font.faceName), GetParam().expected);
    EXPECT_EQ(state_.font.faceName[31], '\0');
}

const Bytes kFF = Hex({0xFF});
const Bytes kUtf16Mark = Hex({0xFF, 0xFE, 0xFF});

// A length is one byte, and the largest value of each width announces the next wider one: 0xFF
// leads to 16 bits, 0xFFFF to 32 and 0xFFFFFFFF to 64. After the UTF-16 mark the length counts
// units, not bytes, so the 4 in "beyond ASCII" covers two single units and one surrogate pair.
// Unpaired surrogates become U+FFFD. In the last case, 30 letters and a two-byte character would
// take 32 bytes, so only the letters are kept.
INSTANTIATE_TEST_SUITE_P(
    LengthForms, FaceNameFormTest,
    testing::Values(
        FaceCase{"empty", Hex({0}), ""},
        FaceCase{"8 bit", Hex({7}) + "Verdana", "Verdana"},
        FaceCase{"16 bit", kFF + Le16(7) + "Verdana", "Verdana"},
        FaceCase{"32 bit", kFF + Le16(0xFFFF) + Le32(7) + "Verdana", "Verdana"},
        FaceCase{"64 bit", kFF + Le16(0xFFFF) + Le32(-1) + Le64(7) + "Verdana", "Verdana"},
        FaceCase{"UTF-16, 8 bit", kUtf16Mark + Hex({7}) + Utf16("Verdana"), "Verdana"},
        FaceCase{"UTF-16, 16 bit", kUtf16Mark + kFF + Le16(7) + Utf16("Verdana"), "Verdana"},
        FaceCase{"UTF-16, 32 bit", kUtf16Mark + kFF + Le16(0xFFFF) + Le32(7) + Utf16("Verdana"), "Verdana"},
        FaceCase{"UTF-16, 64 bit", kUtf16Mark + kFF + Le16(0xFFFF) + Le32(-1) + Le64(7) + Utf16("Verdana"),
                 "Verdana"},
        FaceCase{"UTF-16, beyond ASCII", kUtf16Mark + Hex({4}) + Units({0xC4, 0x20AC, 0xD83D, 0xDE00}),
                 "\xC3\x84\xE2\x82\xAC\xF0\x9F\x98\x80"},
        FaceCase{"UTF-16, unpaired surrogates", kUtf16Mark + Hex({3}) + Units({0xDE00, 'x', 0xD83D}),
                 "\xEF\xBF\xBDx\xEF\xBF\xBD"},
        FaceCase{"longer than 31", Hex({40}) + std::string(40, 'A'), std::string(31, 'A')},
        FaceCase{"cut before a character that would not fit whole",
                 Hex({33}) + std::string(30, 'a') + "\xC3\xA9" + "b", std::string(30, 'a')}),
    [](const testing::TestParamInfo<FaceCase>& info) { return TestName(info.param.form); });

TEST_F(LoadStateTest, CarriesUtf16ReservedTextAsUtf8) {
    RecordFields fields;
    fields.reservedText = kUtf16Mark + Hex({3}) + Units({'a', 0xE9, 'c'});
    ASSERT_TRUE(Load(Encode(fields)));
    // The literal is in two parts because c is a hexadecimal digit and would otherwise be read as
    // part of the escape before it.
    EXPECT_EQ(file_.reservedText, "a\xC3\xA9" "c");
}

struct HostileCase {
    const char* what;
    Bytes faceName;  // what stands where the face name belongs; nothing follows it
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.what; }

class HostileFileTest : public LoadStateTest, public testing::WithParamInterface<HostileCase> {};

// Each prefix asks for more than the file holds; the loader must fail without allocating it.
TEST_P(HostileFileTest, FailsWithoutAllocatingMoreThanTheFile) {
    // The first 21 bytes are the fields before the face name. With the prefix and 64 filler bytes,
    // the "8 bit" file has 86 bytes and asks for 200 characters.
    const Bytes bytes = Encode(RecordFields{}).substr(0, 21) + GetParam().faceName + std::string(64, 'x');
    WriteFile(path_, bytes);
    // Created after the file is written, so the bytes built for the test do not count. Its default
    // ceiling refuses nothing; it only measures.
    AllocationProbe probe;
    EXPECT_FALSE(file_.LoadState(state_, settings_));
    EXPECT_LE(probe.Largest(), bytes.size() + 1);  // the file's bytes and a terminating NUL
}

// The UTF-16 case with 40 units needs 80 bytes and must fail, though 40 taken as a byte count
// would fit in the 64 that follow. The 64-bit cases lie on both sides of 2^31, and the largest
// would overflow if it were doubled or added to an offset.
INSTANTIATE_TEST_SUITE_P(
    LengthPrefixes, HostileFileTest,
    testing::Values(HostileCase{"8 bit", Hex({200})},
                    HostileCase{"16 bit", kFF + Le16(0xFFFD)},
                    HostileCase{"32 bit", kFF + Le16(0xFFFF) + Le32(-2)},
                    HostileCase{"64 bit below the limit", kFF + Le16(0xFFFF) + Le32(-1) + Le64(2147483647)},
                    HostileCase{"64 bit at the limit", kFF + Le16(0xFFFF) + Le32(-1) + Le64(2147483648)},
                    HostileCase{"64 bit largest", kFF + Le16(0xFFFF) + Le32(-1) + Le64(~0ull)},
                    HostileCase{"UTF-16 units of two bytes each", kUtf16Mark + Hex({40})},
                    HostileCase{"UTF-16 32 bit", kUtf16Mark + kFF + Le16(0xFFFF) + Le32(0x7FFFFFFF)},
                    HostileCase{"UTF-16 announced twice", kUtf16Mark + kUtf16Mark + Hex({2}) + Utf16("ab")}),
    [](const testing::TestParamInfo<HostileCase>& info) { return TestName(info.param.what); });

struct MemoryCase {
    const char* what;
    std::size_t ceiling;
};

void PrintTo(const MemoryCase& c, std::ostream* out) { *out << c.what; }

class ExhaustedMemoryTest : public LoadStateTest, public testing::WithParamInterface<MemoryCase> {};

// A reserved text of 1000 euro signs: 2000 bytes in the file, 3000 once converted to UTF-8.
TEST_P(ExhaustedMemoryTest, TextThatMemoryCannotHoldFailsTheLoad) {
    RecordFields fields;
    fields.reservedText = kUtf16Mark + kFF + Le16(1000);
    for (int i = 0; i < 1000; ++i) fields.reservedText += Le16(0x20AC);
    WriteFile(path_, Encode(fields));
    {
        AllocationProbe probe(GetParam().ceiling);
        EXPECT_FALSE(file_.LoadState(state_, settings_));
    }
    EXPECT_TRUE(file_.LoadState(state_, settings_));
    EXPECT_EQ(file_.reservedText.size(), 3000u);
}

// Each ceiling stops a different step. 1000 is less than the file's size, a little over 2000
// bytes, so reading it fails; 2100 lets the file in but not the 3000 bytes of converted text.
INSTANTIATE_TEST_SUITE_P(Ceilings, ExhaustedMemoryTest,
                         testing::Values(MemoryCase{"for the file", 1000},  //
                                         MemoryCase{"for the converted text", 2100}),
                         [](const testing::TestParamInfo<MemoryCase>& info) {
                             return TestName(info.param.what);
                         });

// The window decides where a stored corner shows, once it knows its screens and its size; the file
// gives the corner as it was saved, on whatever screen or none.
class StoredPositionTest : public LoadStateTest, public testing::WithParamInterface<Point> {};

TEST_P(StoredPositionTest, CornerIsReadAsStored) {
    RecordFields fields;
    fields.left = GetParam().x;
    fields.top = GetParam().y;
    // A value besides the corner shows that an extreme position does not disturb the rest of the
    // record.
    fields.roundingDigits = 3;
    ASSERT_TRUE(Load(Encode(fields)));
    EXPECT_EQ(state_.position.x, GetParam().x);
    EXPECT_EQ(state_.position.y, GetParam().y);
    EXPECT_EQ(settings_.roundingDigits, 3);
}

// The last point uses both ends of the 32-bit range, so clamping either coordinate would change
// it.
INSTANTIATE_TEST_SUITE_P(Positions, StoredPositionTest,
                         testing::Values(Point{100, 200}, Point{0, 0},
                                         Point{-32000, -32000},  // closed while minimised
                                         Point{-1280, 500},      // a screen left of the primary
                                         Point{INT32_MIN, INT32_MAX}));

}  // namespace
}  // namespace orvel::test
