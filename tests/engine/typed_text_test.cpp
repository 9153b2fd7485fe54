// Expressions typed in UTF-8: one position per character, and unknown characters named as typed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/typed_text.h"
#include "engine_test_support.h"

namespace orvel {
namespace {

using enum HintKind;
using test::EngineTest;
using test::RecordingNotifier;

struct SplitCase {
    std::string utf8;
    std::vector<std::string> characters;
};

TEST(SplitUtf8Test, GivesEachCharacterOneEngineByte) {
    const SplitCase cases[] = {
        {"2\xe2\x82\xac" "3", {"2", "\xe2\x82\xac", "3"}},                     // the euro sign
        {"\xc3\xa9+\xf0\x9f\x98\x80", {"\xc3\xa9", "+", "\xf0\x9f\x98\x80"}},  // two and four bytes
        {"\xff" "2", {"\xff", "2"}},                                            // no sequence starts here
        {"\xe2\x82" "3", {"\xe2", "\x82", "3"}},                                // cut short
        {"\xc0\xaf", {"\xc0", "\xaf"}},                                         // overlong
        {"\xed\xa0\x80", {"\xed", "\xa0", "\x80"}},                             // a surrogate
        {"\xf4\x90\x80\x80", {"\xf4", "\x90", "\x80", "\x80"}},                 // beyond U+10FFFF
        {"1\xe2\x82\xac", {"1", "\xe2\x82\xac"}},
    };
    for (const auto& [utf8, characters] : cases) {
        const TypedText text = SplitUtf8(utf8);
        EXPECT_EQ(text.characters, characters);
        ASSERT_EQ(text.engineText.size(), characters.size());
        for (std::size_t i = 0; i < characters.size(); ++i) {
            if (characters[i].size() == 1 && static_cast<unsigned char>(characters[i][0]) < 0x80) {
                EXPECT_EQ(text.engineText[i], characters[i][0]);
            } else {
                EXPECT_GE(static_cast<unsigned char>(text.engineText[i]), 0x80) << "position " << i;
            }
        }
    }
}

TEST(SplitUtf8Test, PassesAsciiAsItIs) {
    EXPECT_EQ(SplitUtf8("2*(3+4)^2").engineText, "2*(3+4)^2");
    EXPECT_EQ(SplitUtf8("").engineText, "");
}

struct TypedCase {
    std::string utf8;
    HintKind kind;
    std::string quoted;
    std::ptrdiff_t start;
    std::ptrdiff_t end;
};

class RunTypedCalculationTest : public EngineTest {};

TEST_F(RunTypedCalculationTest, CountsPositionsInCharactersAndNamesTheCharacterAsTyped) {
    const TypedCase cases[] = {
        {"2\xe2\x82\xac" "3", UnknownSymbol, "\xe2\x82\xac", 1, 2},
        {"\xe2\x82\xac+1", UnknownSymbol, "\xe2\x82\xac", 0, 1},
        {"\xe2\x82\xac", UnknownSymbol, "\xe2\x82\xac", 0, 1},
        {"2 \xe2\x82\xac", UnknownSymbol, "\xe2\x82\xac", 2, 3},
        {"1+2\xf0\x9f\x98\x80", UnknownSymbol, "\xf0\x9f\x98\x80", 3, 4},
        {"\xc3\xbc(2)", UnknownSymbol, "\xc3\xbc", 0, 1},                   // no letter to the checker
        {"\xff+1", UnknownSymbol, "\xff", 0, 1},
        {"\xe2\x82" "3", UnknownSymbol, "\xe2", 0, 1},
        {"2$\xe2\x82\xac", UnknownSymbol, "$", 1, 2},
        {"\xe2\x82\xac+", PasteNumber, "", 2, 2},                       // the trailing sign is found first
        {"\xc3\xa9\xe2\x82\xac\xff+", PasteNumber, "", 4, 4},
        {"x\xe2\x82\xac", UnknownConstant, "", 0, 1},
        {"\xe2\x82\xac(1)(2)", PasteOperator, "", 4, 4},
        {"2+-3\xe2\x82\xac", SignsTogether, "+-", 1, 3},
    };
    for (const auto& [utf8, kind, quoted, start, end] : cases) {
        RecordingNotifier notifier;
        const CalculationOutcome outcome = RunTypedCalculation(SplitUtf8(utf8), settings, notifier);
        ASSERT_EQ(outcome.status, CalculationOutcome::Rejected) << utf8;
        EXPECT_EQ(outcome.hint.kind, kind) << utf8;
        EXPECT_EQ(outcome.hint.quoted, quoted) << utf8;
        EXPECT_EQ(outcome.hint.selectionStart, start) << utf8;
        EXPECT_EQ(outcome.hint.selectionEnd, end) << utf8;
    }
}

TEST_F(RunTypedCalculationTest, EvaluatesAsciiExpressions) {
    RecordingNotifier notifier;
    const CalculationOutcome outcome = RunTypedCalculation(SplitUtf8("1 , 5 + 2"), settings, notifier);
    EXPECT_EQ(outcome.status, CalculationOutcome::Evaluated);
    EXPECT_EQ(outcome.resultText, "3.5");
}

}  // namespace
}  // namespace orvel
