/*
 * Checks the conversion between a std::string and the fixed 32-byte faceName field in both
 * directions. SetFaceName must cut a long name to at most 31 bytes without splitting a UTF-8
 * character and must end it with a NUL. FaceName must stop at the field's end when there is no
 * NUL.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include "state/face_name.h"

namespace orvel {
namespace {

struct FaceNameCase {
    std::string face;
    std::string stored;
};

void PrintTo(const FaceNameCase& c, std::ostream* out) { *out << c.face.size() << " bytes"; }

class SetFaceNameTest : public testing::TestWithParam<FaceNameCase> {};

TEST_P(SetFaceNameTest, KeepsWholeCharactersWithinThirtyOneBytes) {
    FontDescription font;
    // Filling the field with a non-zero byte first proves that the terminator comes from
    // SetFaceName and was not there already.
    std::fill(std::begin(font.faceName), std::end(font.faceName), 'z');
    SetFaceName(font, GetParam().face);
    EXPECT_EQ(FaceName(font), GetParam().stored);
    EXPECT_EQ(font.faceName[31], '\0');
}

std::string A(std::size_t count) { return std::string(count, 'a'); }
const std::string kE = "\xC3\xA9";         // two bytes
const std::string kEuro = "\xE2\x82\xAC";  // three bytes

// The cases sit on both sides of the limit. 29 letters and the two-byte character make exactly 31
// bytes and stay whole; 30 letters and the same character would need 32, so the character goes
// entirely and 30 bytes remain. The three-byte character moves the same edge to 28 letters.
INSTANTIATE_TEST_SUITE_P(Faces, SetFaceNameTest,
                         testing::Values(FaceNameCase{"", ""},                          //
                                         FaceNameCase{"Verdana", "Verdana"},            //
                                         FaceNameCase{A(31), A(31)},                    //
                                         FaceNameCase{A(32), A(31)},                    //
                                         FaceNameCase{A(29) + kE, A(29) + kE},          //
                                         FaceNameCase{A(30) + kE, A(30)},               //
                                         FaceNameCase{A(28) + kEuro, A(28) + kEuro},    //
                                         FaceNameCase{A(29) + kEuro, A(29)}));

TEST(FaceNameTest, FieldWithoutNulGivesAllItsBytes) {
    FontDescription font;
    std::fill(std::begin(font.faceName), std::end(font.faceName), 'x');
    EXPECT_EQ(FaceName(font), std::string(32, 'x'));
}

}  // namespace
}  // namespace orvel
