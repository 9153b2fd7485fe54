// Which languages lay the windows out mirrored.
#include <string>

#include <gtest/gtest.h>

#include "dialog/text_direction.h"

namespace orvel::test {
namespace {

TEST(TextDirectionTest, RightToLeftLanguagesWhateverTheRegionAndCase) {
    for (const char* language : {"ar", "he", "fa", "ur", "ar_EG", "he-IL", "fa_IR.UTF-8", "AR", "iw", "ckb"}) {
        EXPECT_TRUE(WrittenRightToLeft(language)) << language;
    }
}

TEST(TextDirectionTest, LeftToRightLanguagesAndLookAlikes) {
    // "arn" (Mapudungun) and "heb" spelled as a longer tag start like a right-to-left code.
    for (const char* language : {"en", "ru", "de_DE", "zh-Hans", "arn", "her", "", "C", "a", "f"}) {
        EXPECT_FALSE(WrittenRightToLeft(language)) << language;
    }
}

}  // namespace
}  // namespace orvel::test
