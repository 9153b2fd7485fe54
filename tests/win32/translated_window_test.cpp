// The real orvel.exe in the language Windows gives its user (under Wine: the LANG of a fresh Wine
// server), named by ORVEL_EXPECTED_LANGUAGE: the hint of "2+" and the buttons. (Whether a text
// fits its button is measured in the window's own process, which has its font: bottom_row_test.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "form_faults.h"
#include "orvel_process.h"
#include "shown_hints.h"
#include "dialog/text_direction.h"
#include "dialog/translation.h"
#include "text/wide_text_windows.h"
#include "state_test_support.h"
#include "win32/resource_ids.h"

namespace orvel::test {
namespace {

struct LanguageTexts {
    std::string language;
    std::wstring pasteNumber;  // the hint of "2+"
    std::wstring resultButton;
    std::wstring menuButton;  // with its mnemonic
};

const LanguageTexts kLanguages[] = {
    {"en", L"Paste number here   ", L"Result", L"&Menu"},
    {"de", L"Zahl fehlt   ", L"Ergebnis", L"&Menü"},
    {"fr", L"Nombre manquant   ", L"Résultat", L"&Menu"},
    {"es", L"Falta un número   ", L"Resultado", L"&Menú"},
    {"ru", L"Не хватает числа   ", L"Результат", L"&Меню"},
};

// The catalogue's texts of a language the table above does not spell out, for the languages added
// since: the window must show what the catalogue says.
LanguageTexts CatalogueTexts(const std::string& language) {
    const Translation translation = Translation::ForLanguages(std::vector<std::string>{language});
    const auto text = [&](std::string_view context, std::string_view english) {
        return WidenUtf8(translation.Text(context, english));
    };
    return {language, text(kMessagesContext, "Paste number here   "), text(kMainWindowContext, "Result"),
            text(kMainWindowContext, "&Menu")};
}

const LanguageTexts& Expected() {
    static const LanguageTexts expected = [] {
        const char* language = std::getenv("ORVEL_EXPECTED_LANGUAGE");
        if (language == nullptr) return kLanguages[0];
        for (const LanguageTexts& texts : kLanguages) {
            if (texts.language == language) return texts;
        }
        return CatalogueTexts(language);
    }();
    return expected;
}

TEST(TranslatedWindowTest, HintAndButtonsSpeakTheLanguage) {
    TempFolder folder;
    const std::wstring program = WidenUtf8(folder / "orvel.exe");
    std::filesystem::copy_file(ORVEL_EXE_PATH, program);
    OrvelProcess orvel(program);
    orvel.SetText(IDC_EXPRESSION, L"2+");
    orvel.Click(IDC_RESULT_BUTTON);
    EXPECT_EQ(orvel.Text(IDC_RESULT_BOX), Expected().pasteNumber);
    // A language of its own shows no English hint: its catalogue has the text.
    if (Expected().language != "en") {
        EXPECT_NE(orvel.Text(IDC_RESULT_BOX), L"Paste number here   ");
    }
    EXPECT_EQ(orvel.Text(IDC_RESULT_BUTTON), Expected().resultButton);
    EXPECT_EQ(orvel.Text(IDC_MENU_BUTTON), Expected().menuButton);
    // The Menu button as wide as the on-top toggle above it, whatever its text needs.
    RECT menu;
    RECT toggle;
    GetWindowRect(orvel.Control(IDC_MENU_BUTTON), &menu);
    GetWindowRect(orvel.Control(IDC_TOP_TOGGLE), &toggle);
    EXPECT_EQ(menu.right - menu.left, toggle.right - toggle.left);
    EXPECT_EQ(FormFaults(orvel), std::vector<std::string>());
    // On the screen, a language written right to left has the pin and Menu on the right and Result
    // on the left; the expression box still reads left to right.
    RECT expression;
    RECT resultBox;
    RECT result;
    GetWindowRect(orvel.Control(IDC_EXPRESSION), &expression);
    GetWindowRect(orvel.Control(IDC_RESULT_BOX), &resultBox);
    GetWindowRect(orvel.Control(IDC_RESULT_BUTTON), &result);
    if (WrittenRightToLeft(Expected().language)) {
        EXPECT_GE(toggle.left, expression.right);
        EXPECT_GE(menu.left, resultBox.right);
        EXPECT_LE(result.right, resultBox.left);
        constexpr LONG kRightToLeftStyles = WS_EX_LAYOUTRTL | WS_EX_RTLREADING | WS_EX_RIGHT;
        EXPECT_EQ(GetWindowLongW(orvel.Control(IDC_EXPRESSION), GWL_EXSTYLE) & kRightToLeftStyles, 0);
    } else {
        EXPECT_LE(toggle.right, expression.left);
        EXPECT_LE(menu.right, resultBox.left);
        EXPECT_GE(result.left, resultBox.right);
    }
    orvel.Close();
}

TEST(TranslatedWindowTest, EveryHintShowsWholeInALargeFont) {
    TempFolder folder;
    const std::wstring program = WidenUtf8(folder / "orvel.exe");
    std::filesystem::copy_file(ORVEL_EXE_PATH, program);
    // A state file with a 48-point font (64 pixels at 96 dots per inch).
    RecordFields large;
    large.height = -64;
    WriteFile(folder / "dataclc.dat", Encode(large));
    OrvelProcess orvel(program);
    EXPECT_EQ(HintsCut(orvel), std::vector<std::wstring>{});
    orvel.Close();
}

// Alt and a letter as the dialog manager gets it once translated: the character the layout types,
// and the key's place (its scan code).
void PressAlt(const OrvelProcess& orvel, wchar_t character, int scanCode) {
    PostMessageW(orvel.Control(IDC_EXPRESSION), WM_SYSCHAR, character, static_cast<LPARAM>(1 << 29 | scanCode << 16 | 1));
}

bool MenuShows(const OrvelProcess& orvel) {
    HWND menu = FindWindowW(L"#32768", nullptr);
    return menu && IsWindowVisible(menu) &&
           GetWindowThreadProcessId(menu, nullptr) == GetWindowThreadProcessId(orvel.window(), nullptr);
}

// Alt+M opens the menu in every language, and so does the key where M is when the layout is
// Russian (it types ь); in Russian also the label's own М. No other letter is typed.
TEST(TranslatedWindowTest, AltMOpensTheMenuWhateverTheLayout) {
    TempFolder folder;
    const std::wstring program = WidenUtf8(folder / "orvel.exe");
    std::filesystem::copy_file(ORVEL_EXE_PATH, program);
    OrvelProcess orvel(program);
    constexpr int kScanCodeOfM = 0x32;
    constexpr int kScanCodeOfV = 0x2F;
    constexpr int kScanCodeOfX = 0x2D;
    std::vector<std::pair<wchar_t, int>> openers{{L'm', kScanCodeOfM}, {L'\u044c', kScanCodeOfM}};
    if (Expected().language == "ru") openers.emplace_back(L'\u043c', kScanCodeOfV);
    for (const auto& [character, scanCode] : openers) {
        SCOPED_TRACE(static_cast<int>(character));
        PressAlt(orvel, character, scanCode);
        ASSERT_TRUE(Eventually([&] { return MenuShows(orvel); }));
        PostMessageW(FindWindowW(L"#32768", nullptr), WM_KEYDOWN, VK_ESCAPE, 1);
        ASSERT_TRUE(Eventually([&] { return !MenuShows(orvel); }));
    }
    for (const auto& [character, scanCode] : {std::pair{L'x', kScanCodeOfX}, std::pair{L'\u0447', kScanCodeOfX}}) {
        PressAlt(orvel, character, scanCode);
    }
    orvel.TypeCharacter(IDC_EXPRESSION, L'2');
    EXPECT_TRUE(Eventually([&] { return !orvel.Text(IDC_EXPRESSION).empty(); }));
    EXPECT_EQ(orvel.Text(IDC_EXPRESSION), L"2");
    EXPECT_FALSE(MenuShows(orvel));
    orvel.Close();
}

}  // namespace
}  // namespace orvel::test
