// The on-top toggle, Escape, Up and Down bringing back the expressions computed in this run, keys
// held with Alt, and the focus after the options menu.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/access_keys.h"
#include "dialog/expression_history.h"
#include "dialog/menu_commands.h"
#include "text/unicode_text.h"
#include "window_logic_test_support.h"

namespace orvel::test {
namespace {

using WindowKeysTest = WindowLogicTest;

// The order false, true relies on a window that starts on top: the first press takes it off, the
// second puts it back. The rectangle is set on the view after the start, so the 210 found later in
// the window state can only have been read from the view during a toggle.
TEST_F(WindowKeysTest, ToggleTwiceRestoresZOrderAndPinWithoutMovingTheWindow) {
    WindowLogic& window = Start();
    view.window = {210, 130, 610, 220};  // moved by the user
    for (const bool onTop : {false, true}) {
        // Cleared before each press, so that the check at the end of the round proves this toggle
        // gave the focus back and does not pass on what the round before left.
        view.expressionFocused = false;
        window.OnTopToggle();
        EXPECT_EQ(window.windowState().onTop, onTop);
        EXPECT_EQ(view.placedOnTop, onTop);
        EXPECT_EQ(view.pin, onTop);
        EXPECT_EQ(view.window.left, 210);
        EXPECT_EQ(view.window.top, 130);
        EXPECT_EQ(view.window.right, 610);
        EXPECT_EQ(window.windowState().windowRect.left, 210);  // captured at each toggle
        EXPECT_TRUE(view.expressionFocused);
    }
}

// Closing writes the state file, so its absence after Escape stands for a window that is still
// open.
TEST_F(WindowKeysTest, EscapeEmptiesTheExpressionAndKeepsTheResultAndTheWindow) {
    WindowLogic& window = Start();
    Prepare(u"2+2", u"4");
    window.OnEscape();
    EXPECT_EQ(view.expression, u"");
    EXPECT_EQ(view.result, u"4");
    EXPECT_FALSE(std::filesystem::exists(statePath));  // the window did not close
}

// One run of key presses. The two lists run in parallel: texts[i] is what the box must show once
// steps[i] is done, so a step added to one needs its entry in the other.
struct RecallCase {
    std::string name;
    // "=TEXT" types TEXT and presses Enter; "<up>", "<down>", "<esc>", "<bs>", "<home>" and
    // "<enter>" are keys; "<degrees>" chooses Degrees; anything else is typed at the end.
    std::vector<std::string> steps;
    std::vector<std::string> texts;  // the expression box after each step
};

// gtest finds this by argument-dependent lookup and prints the case's name when a test fails,
// instead of the bytes of the struct.
void PrintTo(const RecallCase& c, std::ostream* os) { *os << c.name; }

class RecallTest : public WindowLogicTestWithParam<RecallCase> {
protected:
    // Keys that the window handles go to its logic, while edits go to the view, whose Type takes
    // the whole new text of the box. The names are compared first and anything unknown is typed as
    // text, so a misspelt "<upp>" would end up in the box and show as a wrong text, not as an
    // unknown key.
    void Press(WindowLogic& window, const std::string& step) {
        if (step == "<up>") {
            window.OnRecallPrevious();
        } else if (step == "<down>") {
            window.OnRecallNext();
        } else if (step == "<esc>") {
            window.OnEscape();
        } else if (step == "<bs>") {
            // An empty box stays as it is. One UTF-16 unit goes, which is a whole character for
            // the ASCII text the cases delete from: "2^8" becomes "2^".
            if (!view.expression.empty()) view.Type(view.expression.substr(0, view.expression.size() - 1));
        } else if (step == "<home>") {
            // Both ends of the selection move, so nothing stays selected, and a following Up or
            // Down has to bring the caret to the end itself.
            view.caret = view.selectionStart = 0;
        } else if (step == "<enter>") {
            window.OnResultCommand();
        } else if (step == "<degrees>") {
            window.OnCommand(kDegreesCommand);
        } else if (step.starts_with("=")) {
            // Replaces what the box holds, unlike plain text, which is added to it. A bare "="
            // leaves an empty text, so it presses Enter on an empty box.
            view.Type(Utf16FromUtf8(step.substr(1)));
            window.OnResultCommand();
        } else {
            view.Type(view.expression + Utf16FromUtf8(step));
        }
    }
};

TEST_P(RecallTest, UpAndDownBringBackComputedExpressions) {
    const RecallCase& c = GetParam();
    // Stops the test here, since the loop reads texts at the index of each step and a shorter list
    // would be read past its end.
    ASSERT_EQ(c.steps.size(), c.texts.size());
    WindowLogic& window = Start();
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        Press(window, c.steps[i]);
        EXPECT_EQ(Utf8FromUtf16(view.expression), c.texts[i]) << "step " << i << ": " << c.steps[i];
        if (c.steps[i] == "<up>" || c.steps[i] == "<down>") {
            // The caret counts UTF-16 units, not characters: after "😀" is recalled it must stand
            // at 2.
            EXPECT_EQ(view.caret, static_cast<std::ptrdiff_t>(view.expression.size())) << "step " << i;
        }
    }
}

// Computes one expression more than the list holds, 1 to 1001 for a limit of 1000, then goes up
// 1000 times, from "1001" to "2". "1" must have been dropped to make room.
RecallCase AtMostAThousandEntries() {
    RecallCase c{"at most a thousand entries", {}, {}};
    const int computed = static_cast<int>(ExpressionHistory::kMaxEntries) + 1;
    for (int i = 1; i <= computed; ++i) {
        c.steps.push_back(std::string("=").append(std::to_string(i)));
        c.texts.push_back(std::to_string(i));
    }
    for (int i = computed; i >= 2; --i) {
        c.steps.push_back("<up>");
        c.texts.push_back(std::to_string(i));
    }
    // One more Up at the oldest entry stays on "2", and Down then moves to "3", so the extra press
    // was not counted as a move.
    c.steps.insert(c.steps.end(), {"<up>", "<down>"});
    c.texts.insert(c.texts.end(), {"2", "3"});  // the oldest entry went first
    return c;
}

// Up stops at the oldest entry, and Down past the newest returns the text typed before the recall
// began. In the repeat case the computed 2, 2, 2, 3, 2 leave the list 2, 3, 2: only neighbours
// that are equal merge, so going up shows 2, 3, 2 and stays there. In the edited case "2^" is lost
// on moving away, and "2^10" joins as a new entry after "2^8", which keeps its text.
INSTANTIATE_TEST_SUITE_P(
    Steps, RecallTest,
    ::testing::Values(
        RecallCase{"up to the oldest, down past the newest to the typed text",
                   {"=6*7", "=1+1", "<esc>", "2*", "<up>", "<up>", "<up>", "<down>", "<down>", "<down>"},
                   {"6*7", "1+1", "", "2*", "1+1", "6*7", "6*7", "1+1", "2*", "2*"}},
        RecallCase{"nothing computed yet", {"<up>", "<down>", "5", "<up>", "<down>"}, {"", "", "5", "5", "5"}},
        RecallCase{"only a change from the newest entry joins",
                   {"=2", "=2", "<enter>", "=3", "=2", "<up>", "<up>", "<up>", "<up>"},
                   {"2", "2", "2", "3", "2", "2", "3", "2", "2"}},
        RecallCase{"an edited entry stays as it was until it is computed",
                   {"=10/3", "=2^8", "<up>", "<bs>", "<up>", "<down>", "<bs>", "10", "<enter>", "<up>", "<up>", "<up>"},
                   {"10/3", "2^8", "2^8", "2^", "10/3", "2^8", "2^", "2^10", "2^10", "2^10", "2^8", "10/3"}},
        RecallCase{"escape during recall starts again at the newest",
                   {"=1", "=2", "=3", "<up>", "<up>", "<esc>", "<down>", "<up>", "<down>"},
                   {"1", "2", "3", "3", "2", "", "", "3", ""}},
        RecallCase{"rejected and failed expressions join, an empty box does not",
                   {"=2+", "=sin()", "=", "<up>", "<up>", "<up>", "<down>", "<down>", "<down>"},
                   {"2+", "sin()", "", "sin()", "2+", "2+", "sin()", "", ""}},
        RecallCase{"an option change recomputes without adding",
                   {"=10/3", "+1", "<degrees>", "<up>", "<down>", "<up>", "<up>"},
                   {"10/3", "10/3+1", "10/3+1", "10/3", "10/3+1", "10/3", "10/3"}},
        RecallCase{"the caret moves to the end", {"=12345", "<home>", "<up>", "<home>", "<down>", "6"},
                   {"12345", "12345", "12345", "12345", "12345", "123456"}},
        RecallCase{"text beyond ascii", {"=2+é", "=😀", "<up>", "<up>"}, {"2+é", "😀", "😀", "2+é"}},
        AtMostAThousandEntries()),
    [](const auto& info) { return TestName(info.param.name); });

struct AltKeyCase {
    std::string name;
    // The ampersand stands before the access letter; a doubled one marks no letter.
    std::u16string menuLabel;  // as the window shows it
    AltKey key;
    AltKeyEffect effect;
};

void PrintTo(const AltKeyCase& c, std::ostream* os) { *os << c.name; }

class AltKeyTest : public ::testing::TestWithParam<AltKeyCase> {};

// The effect depends on the key and the label alone, so these cases start no window.
TEST_P(AltKeyTest, OnlyTheMenuAccessKeysDoSomething) {
    const AltKeyCase& c = GetParam();
    EXPECT_EQ(EffectOfAltKey(c.key, c.menuLabel), c.effect);
}

// Keys as a layout gives them: {typed character, the key's Latin letter, Ctrl held}.
constexpr AltKey kLatinM{u'm', u'm', false};
// Shift changes the typed character only; the Latin letter stays small.
constexpr AltKey kLatinCapitalM{u'M', u'm', false};
constexpr AltKey kLatinX{u'x', u'x', false};
// With the label "&Меню" this must do nothing: neither v nor its Latin letter is м or m, though
// the same key opens the menu once the Russian layout types м.
constexpr AltKey kLatinV{u'v', u'v', false};            // where a Russian keyboard has М
constexpr AltKey kCyrillicEm{u'м', u'v', false};        // М in the Russian layout
// Opens the menu through its Latin letter m, as the typed ь matches no label here.
constexpr AltKey kCyrillicSoftSign{u'ь', u'm', false};  // the Russian layout's key where M is
constexpr AltKey kCyrillicChe{u'ч', u'x', false};

// A key opens the menu when either its typed character or its Latin letter is an access letter.
// Held Ctrl, which is how AltGr arrives, comes before that: µ on the key of M still types its
// character. Digits and signs carry 0 because they have no Latin letter.
INSTANTIATE_TEST_SUITE_P(
    Keys, AltKeyTest,
    ::testing::Values(
        AltKeyCase{"english M", u"&Menu", kLatinM, AltKeyEffect::OpenOptionsMenu},
        AltKeyCase{"english shifted M", u"&Menu", kLatinCapitalM, AltKeyEffect::OpenOptionsMenu},
        AltKeyCase{"english X types nothing", u"&Menu", kLatinX, AltKeyEffect::Nothing},
        AltKeyCase{"english with a russian layout, the key of M", u"&Menu", kCyrillicSoftSign,
                   AltKeyEffect::OpenOptionsMenu},
        AltKeyCase{"english with a russian layout, Ч types nothing", u"&Menu", kCyrillicChe, AltKeyEffect::Nothing},
        AltKeyCase{"german", u"&Menü", kLatinM, AltKeyEffect::OpenOptionsMenu},
        AltKeyCase{"russian М in the russian layout", u"&Меню", kCyrillicEm, AltKeyEffect::OpenOptionsMenu},
        AltKeyCase{"russian with a latin layout, M", u"&Меню", kLatinM, AltKeyEffect::OpenOptionsMenu},
        AltKeyCase{"russian with a russian layout, the key of M", u"&Меню", kCyrillicSoftSign,
                   AltKeyEffect::OpenOptionsMenu},
        AltKeyCase{"russian with a latin layout, X types nothing", u"&Меню", kLatinX, AltKeyEffect::Nothing},
        AltKeyCase{"russian with a latin layout, V is only V", u"&Меню", kLatinV, AltKeyEffect::Nothing},
        AltKeyCase{"a doubled ampersand marks nothing", u"&&Tools &Menu", kLatinM, AltKeyEffect::OpenOptionsMenu},
        AltKeyCase{"a doubled ampersand is no access key", u"&&Tools &Menu", AltKey{u't', u't', false},
                   AltKeyEffect::Nothing},
        AltKeyCase{"a label without an access key still takes M", u"Меню", kLatinM, AltKeyEffect::OpenOptionsMenu},
        AltKeyCase{"a digit types nothing", u"&Menu", AltKey{u'7', 0, false}, AltKeyEffect::Nothing},
        AltKeyCase{"a sign types nothing", u"&Меню", AltKey{u'+', 0, false}, AltKeyEffect::Nothing},
        AltKeyCase{"AltGr types its character", u"&Menu", AltKey{u'€', u'e', true}, AltKeyEffect::AsUsual},
        AltKeyCase{"AltGr with M is no access key", u"&Menu", AltKey{u'µ', u'm', true}, AltKeyEffect::AsUsual},
        AltKeyCase{"space opens the window menu", u"&Menu", AltKey{u' ', 0, false}, AltKeyEffect::AsUsual},
        AltKeyCase{"enter", u"&Menu", AltKey{u'\r', 0, false}, AltKeyEffect::AsUsual}),
    [](const auto& info) { return TestName(info.param.name); });

// The label's letter comes back in lower case, followed by m unless it is m already, so "&Menu"
// gives "m" and not "mm". An ampersand at the very end has no letter after it and leaves only the
// m.
TEST(MenuAccessLettersTest, TheLabelsLetterFirstThenTheEnglishOne) {
    EXPECT_EQ(MenuAccessLetters(u"&Menu"), u"m");
    EXPECT_EQ(MenuAccessLetters(u"&Menü"), u"m");
    EXPECT_EQ(MenuAccessLetters(u"&Меню"), u"мm");
    EXPECT_EQ(MenuAccessLetters(u"Op&tions"), u"tm");
    EXPECT_EQ(MenuAccessLetters(u"Menu&"), u"m");
}

struct MenuFocusCase {
    std::string name;
    WindowControl before;           // the focus before the Menu button was pressed
    std::optional<int> chosen;      // nothing: the menu closed without a choice
    WindowControl after;
};

void PrintTo(const MenuFocusCase& c, std::ostream* os) { *os << c.name; }

class MenuFocusTest : public WindowLogicTestWithParam<MenuFocusCase> {};

// The earlier focus is handed in as an argument, because by the time the menu opens the view
// already reports the button as focused.
TEST_P(MenuFocusTest, TheFocusGoesBackWhereItWasWhateverWasChosen) {
    const MenuFocusCase& c = GetParam();
    WindowLogic& window = Start();
    Prepare(u"1+2");
    view.focus = WindowControl::MenuButton;  // taken by the click or the access key
    view.menuChoice = c.chosen;
    window.OnMenuButton(c.before);
    EXPECT_EQ(view.menus, 1);
    EXPECT_EQ(view.focus, c.after);
    // The focus is back before the command runs, so that a box it opens hands the focus back there.
    const auto menu = std::ranges::find(view.calls, "TrackOptionsMenu");
    // Both checks must stop the test: the first before an iterator one past the match is formed,
    // the second before it is read.
    ASSERT_NE(menu, view.calls.end());
    ASSERT_NE(menu + 1, view.calls.end());
    EXPECT_EQ(*(menu + 1), "FocusControl");
}

// Choosing an option that recalculates moves the focus twice: for hex from the result button,
// first back to that button, then into the expression box. Clearing the history calculates
// nothing, so from the result box the focus stays there.
INSTANTIATE_TEST_SUITE_P(
    Items, MenuFocusTest,
    ::testing::Values(
        MenuFocusCase{"none chosen", WindowControl::ExpressionBox, std::nullopt, WindowControl::ExpressionBox},
        MenuFocusCase{"round", WindowControl::ExpressionBox, kRoundFirstDigitCommand + 2, WindowControl::ExpressionBox},
        MenuFocusCase{"degrees", WindowControl::ExpressionBox, kDegreesCommand, WindowControl::ExpressionBox},
        MenuFocusCase{"hex", WindowControl::ExpressionBox, kHexCommand, WindowControl::ExpressionBox},
        MenuFocusCase{"font", WindowControl::ExpressionBox, kFontCommand, WindowControl::ExpressionBox},
        MenuFocusCase{"clear history", WindowControl::ExpressionBox, kClearHistoryCommand,
                      WindowControl::ExpressionBox},
        MenuFocusCase{"keep history", WindowControl::ExpressionBox, kKeepHistoryCommand, WindowControl::ExpressionBox},
        MenuFocusCase{"help topics", WindowControl::ExpressionBox, kHelpTopicsCommand, WindowControl::ExpressionBox},
        MenuFocusCase{"about", WindowControl::ExpressionBox, kAboutCommand, WindowControl::ExpressionBox},
        MenuFocusCase{"from the result box", WindowControl::ResultBox, kClearHistoryCommand, WindowControl::ResultBox},
        MenuFocusCase{"from the menu button itself", WindowControl::MenuButton, std::nullopt,
                      WindowControl::MenuButton},
        MenuFocusCase{"about from the toggle", WindowControl::TopToggle, kAboutCommand, WindowControl::TopToggle},
        // A calculation puts the focus into the expression box, wherever it was.
        MenuFocusCase{"an option from the result button", WindowControl::ResultButton, kHexCommand,
                      WindowControl::ExpressionBox}),
    [](const auto& info) { return TestName(info.param.name); });

}  // namespace
}  // namespace orvel::test
