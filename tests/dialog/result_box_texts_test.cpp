// What the result box must show whole, in the window's language.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/result_box_texts.h"

namespace orvel::test {
namespace {

// The texts listed for a language are a sample that must be among those returned, not the full
// list.
struct LanguageTexts {
    const char* language;
    std::vector<std::u16string> among;
};

void PrintTo(const LanguageTexts& c, std::ostream* os) { *os << c.language; }

class ResultBoxTextsTest : public ::testing::TestWithParam<LanguageTexts> {};

TEST_P(ResultBoxTextsTest, EveryHintWithItsBlanksAndAResultInEachFormat) {
    const std::vector<std::string> languages{GetParam().language};
    const std::vector<std::u16string> texts = ResultBoxTexts(Translation::ForLanguages(languages));
    // Whole strings are compared, so the padding counts: "Paste number here" without its three
    // blanks would not be found.
    for (const std::u16string& text : GetParam().among) {
        EXPECT_NE(std::ranges::find(texts, text), texts.end()) << std::string(text.begin(), text.end());
    }
    // The eleven hints, the window's two texts and the four formats, each hint with its quote filled in.
    EXPECT_EQ(texts.size(), 17U);
    // Checks the texts the samples do not name as well. Only "%s" marks a quote that was not
    // filled in; the "%#" in the samples is a filled-in quote and may stay.
    for (const std::u16string& text : texts) {
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find(u"%s"), std::u16string::npos);
    }
}

// The language becomes the end of each test's name, where GoogleTest takes letters and digits but
// no hyphen: "en" works, "en-US" would not.
INSTANTIATE_TEST_SUITE_P(
    Languages, ResultBoxTextsTest,
    ::testing::Values(
        LanguageTexts{"en",
                      {u"Paste number here   ", u"Enter expression    ", u" Together '%#'  ", u"Unknown symbol '@'",
                       u"Missing '(' and ')'", u"Expression too long", u"Too long to paste", u"History not kept", u"-1.333333333333", u"037777777777",
                       u"0xffffffff", u"-1.333333e+000"}},
        LanguageTexts{"ru", {u"Не хватает числа   ", u" Знаки «%#» подряд  ", u"Неизвестный символ «@»", u"-1.333333333333"}}),
    [](const ::testing::TestParamInfo<LanguageTexts>& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace orvel::test
