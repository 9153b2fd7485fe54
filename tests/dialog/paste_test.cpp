// A paste, a start's expression or a recalled one longer than the expression box takes: refused
// whole with a word in the result box, never cut; one that fits comes in as typed.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/translation.h"
#include "window_logic_test_support.h"

namespace orvel::test {
namespace {

using PasteTest = WindowLogicTest;

constexpr std::size_t kCapacity = 10;

TEST_F(PasteTest, APasteFitsBesideWhatTheBoxKeepsOrIsRefusedWhole) {
    const struct {
        std::u16string pasted;
        std::size_t kept;  // of the box's text, beside the paste
        std::optional<std::u16string> typed;
    } cases[] = {
        {u"1+2", 0, u"1+2"},
        {u"1234567890", 0, u"1234567890"},
        {u"1234567890", 1, std::nullopt},
        {u"12345", 5, u"12345"},
        {u"123456", 5, std::nullopt},
        {u"12345678901", 0, std::nullopt},
        // Measured as the box would keep it: blanks at the ends go, CR LF becomes one blank.
        {u"  1+2+3+4+5  \r\n", 0, u"1+2+3+4+5"},
        {u"1\r\n2\r\n3\r\n4\r\n5", 0, u"1 2 3 4 5"},
        // A capital I with a dot becomes two units.
        {u"123456789\u0130", 0, std::nullopt},
        // Far too long: refused before it is made over.
        {std::u16string(1'000'000, u'1'), 0, std::nullopt},
    };
    WindowLogic& window = Start();
    window.SetExpressionCapacity(kCapacity);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pasted.begin(), c.pasted.begin() + std::min<std::size_t>(c.pasted.size(), 20)));
        Prepare(u"7*6", u"42");
        view.beeps = 0;
        EXPECT_EQ(window.OnPaste(c.pasted, c.kept), c.typed);
        // The box is the front end's to change; the logic only answers, or says why not.
        EXPECT_EQ(view.expression, u"7*6");
        EXPECT_EQ(view.result, c.typed ? u"42" : u"Too long to paste");
        EXPECT_EQ(view.beeps, c.typed ? 0 : 1);
    }
}

TEST_F(PasteTest, TheRefusalIsSaidInTheWindowsLanguage) {
    WindowLogic& window = Start();
    const std::vector<std::string> german{"de"};
    window.SetTranslation(Translation::ForLanguages(german));
    window.SetExpressionCapacity(kCapacity);
    Prepare(u"7*6", u"42");
    EXPECT_EQ(window.OnPaste(u"1+1+1+1+1+1", 0), std::nullopt);
    EXPECT_EQ(view.result, u"Zu lang zum Einfügen");
}

TEST_F(PasteTest, AStartsExpressionTooLongForTheBoxIsRefusedNotComputed) {
    WindowLogic& window = Start();
    window.SetExpressionCapacity(kCapacity);
    Prepare(u"7*6", u"42");
    window.OnSummon(u"1+1+1+1+1+1");
    EXPECT_EQ(view.expression, u"7*6");
    EXPECT_EQ(view.result, u"Too long to paste");
    EXPECT_EQ(view.beeps, 1);
    // It did not join the history either.
    window.OnRecallPrevious();
    EXPECT_EQ(view.expression, u"7*6");
    window.OnSummon(u"1+1+1+1+1");
    EXPECT_EQ(view.expression, u"1+1+1+1+1");
    EXPECT_EQ(view.result, u"5");
}

// A kept expression longer than the box takes (from the other window, or kept before the bound)
// is passed over with a word; Up goes on to the next one.
TEST_F(PasteTest, ARecalledExpressionTooLongForTheBoxIsPassedOver) {
    WindowLogic& window = Start();
    for (const std::u16string expression : {u"1+1", u"1+1+1+1+1+1", u"2+2"}) {
        view.Type(expression);
        window.OnResultCommand();
    }
    window.SetExpressionCapacity(kCapacity);
    Prepare(u"", u"4");
    window.OnRecallPrevious();
    EXPECT_EQ(view.expression, u"2+2");
    window.OnRecallPrevious();
    EXPECT_EQ(view.expression, u"2+2");
    EXPECT_EQ(view.result, u"Too long to paste");
    EXPECT_EQ(view.beeps, 1);
    window.OnRecallPrevious();
    EXPECT_EQ(view.expression, u"1+1");
    window.OnRecallNext();
    EXPECT_EQ(view.result, u"Too long to paste");
    EXPECT_EQ(view.expression, u"1+1");
}

}  // namespace
}  // namespace orvel::test
