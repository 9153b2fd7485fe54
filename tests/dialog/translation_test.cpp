// The catalogues and the language the window speaks: every catalogue whole, the user's language
// chosen as desktops list it, and the logic's hints and boxes in it.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/menu_commands.h"
#include "dialog/translation.h"
#include "dialog/window_texts.h"
#include "orvel/messages.h"
#include "window_logic_test_support.h"

namespace orvel::test {
namespace {

struct SourceText {
    std::string context;
    std::string source;
    bool operator==(const SourceText&) const = default;
};

// What a text must keep in every language: its placeholders, its line breaks, the product's name.
std::vector<std::string> KeptParts(std::string_view text) {
    std::vector<std::string> kept;
    for (const std::string_view part : {"%s", "%1", "\n", "Orvel"}) {
        for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) {
            kept.emplace_back(part);
        }
    }
    return kept;
}

// The English texts of the tables; the forms' texts are in the catalogues alone.
std::vector<SourceText> TableTexts() {
    std::vector<SourceText> texts;
    for (int kind = static_cast<int>(MessageKind::None) + 1; kind <= static_cast<int>(MessageKind::Failure); ++kind) {
        texts.push_back({kMessagesContext, std::string(MessageText(static_cast<MessageKind>(kind)))});
    }
    for (const MenuEntry& entry : OptionsMenuEntries()) {
        // The Round digits are the same in every language.
        if (entry.label != nullptr && !std::all_of(entry.label, entry.label + std::char_traits<char>::length(entry.label),
                                                   [](char c) { return c >= '0' && c <= '9'; })) {
            texts.push_back({kMenuContext, entry.label});
        }
        if (!CommandKeyText(entry.commandId).empty()) {
            texts.push_back({kMenuContext, std::string(CommandKeyText(entry.commandId))});
        }
    }
    // The window's own texts that it shows or speaks; the links' fallback tooltips, which the About
    // box always replaces, stay English for now.
    for (const WindowTextKind kind : {WindowTextKind::TopToggleTooltip, WindowTextKind::ResultButtonTooltip,
                                      WindowTextKind::ContactLinkTooltip, WindowTextKind::HomeLinkTooltip,
                                      WindowTextKind::AboutCaption, WindowTextKind::HintSelection,
                                      WindowTextKind::PasteTooLong,
                                      WindowTextKind::HistoryNotKept,
                                      WindowTextKind::HelpPageNotOpened}) {
        texts.push_back({std::string(WindowTextContext(kind)), std::string(WindowText(kind))});
    }
    return texts;
}

std::vector<SourceText> SourcesOf(const Catalogue& catalogue) {
    std::vector<SourceText> sources;
    for (const CatalogueText& text : catalogue.texts) sources.push_back({std::string(text.context), std::string(text.source)});
    return sources;
}

TEST(CatalogueTest, TheFourLanguagesAreBuiltIn) {
    std::vector<std::string_view> languages;
    for (const Catalogue& catalogue : Catalogues()) languages.push_back(catalogue.language);
    std::sort(languages.begin(), languages.end());
    EXPECT_EQ(languages, (std::vector<std::string_view>{"de", "es", "fr", "ru"}));
}

TEST(CatalogueTest, EveryCatalogueHoldsEveryTextOnce) {
    std::vector<SourceText> all = TableTexts();
    for (const Catalogue& catalogue : Catalogues()) {
        for (const SourceText& text : SourcesOf(catalogue)) {
            if (std::find(all.begin(), all.end(), text) == all.end()) all.push_back(text);
        }
    }
    for (const Catalogue& catalogue : Catalogues()) {
        const std::vector<SourceText> sources = SourcesOf(catalogue);
        for (const SourceText& text : all) {
            EXPECT_EQ(std::count(sources.begin(), sources.end(), text), 1)
                << catalogue.language << ": " << text.context << " \"" << text.source << '"';
        }
    }
}

TEST(CatalogueTest, TranslationsKeepPlaceholdersBreaksAndPadding) {
    for (const Catalogue& catalogue : Catalogues()) {
        for (const CatalogueText& text : catalogue.texts) {
            SCOPED_TRACE(std::string(catalogue.language) + ": \"" + std::string(text.source) + '"');
            ASSERT_FALSE(text.translation.empty());
            // The catalogue's XML is read: no entity stays as written in the file.
            for (const std::string_view entity : {"&amp;", "&apos;", "&quot;", "&lt;", "&gt;"}) {
                EXPECT_EQ(text.source.find(entity), std::string_view::npos) << entity;
                EXPECT_EQ(text.translation.find(entity), std::string_view::npos) << entity;
            }
            EXPECT_EQ(KeptParts(text.translation), KeptParts(text.source));
            // A hint padded with blanks stays padded: the blanks keep it clear of the selection.
            EXPECT_EQ(text.translation.front() == ' ', text.source.front() == ' ');
            EXPECT_EQ(text.translation.back() == ' ', text.source.back() == ' ');
        }
    }
}

struct LanguageCase {
    std::vector<std::string> userLanguages;
    std::string_view chosen;
};

class LanguageChoiceTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoiceTest, TheFirstLanguageWithTextsWins) {
    EXPECT_EQ(Translation::ForLanguages(GetParam().userLanguages).language(), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    UserLanguages, LanguageChoiceTest,
    ::testing::Values(LanguageCase{{"de"}, "de"}, LanguageCase{{"de_AT.UTF-8"}, "de"}, LanguageCase{{"RU-ru"}, "ru"},
                      LanguageCase{{"fr-CA", "fr", "en"}, "fr"}, LanguageCase{{"sr@latin", "es_ES"}, "es"},
                      LanguageCase{{"pt-BR", "pt"}, "en"}, LanguageCase{{"en-GB", "de"}, "en"},
                      LanguageCase{{"xx", "C", "de"}, "de"}, LanguageCase{{"C"}, "en"},
                      LanguageCase{{}, "en"}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return "case_" + std::to_string(info.index); });

TEST(TranslationTest, TextsWithoutTranslationStayEnglish) {
    const Translation german = Translation::ForLanguages(std::vector<std::string>{"de"});
    EXPECT_EQ(german.Text(kMenuContext, "Degrees"), "Grad");
    EXPECT_EQ(german.Text(kMainWindowContext, "Degrees"), "Degrees");  // another context
    EXPECT_EQ(german.Text(kMenuContext, "7"), "7");
    EXPECT_EQ(Translation().Text(kMenuContext, "Degrees"), "Degrees");
}

struct LanguageHints {
    std::string language;
    std::u16string pasteNumber;     // the hint of "2+"
    std::u16string unknownSymbol;   // the hint of "2$"
    std::string divisionBox;        // "caption|text" of "5/0"
    std::string helpBox;            // "caption|text" of Help Topics without a browser
};

class TranslatedLogicTest : public WindowLogicTestWithParam<LanguageHints> {};

const std::string kHelpPath = "/home/ана/.cache/orvel/orvel-help.html";

TEST_P(TranslatedLogicTest, HintsAndBoxesSpeakTheLanguage) {
    Start().SetTranslation(Translation::ForLanguages(std::vector<std::string>{GetParam().language}));
    Prepare(u"2+");
    logic->OnResultCommand();
    EXPECT_EQ(view.result, GetParam().pasteNumber);
    Prepare(u"2$");
    logic->OnResultCommand();
    EXPECT_EQ(view.result, GetParam().unknownSymbol);
    Prepare(u"5/0");
    logic->OnResultCommand();
    EXPECT_EQ(view.boxes, std::vector<std::string>{GetParam().divisionBox});
    view.unopenedHelpPage = kHelpPath;
    logic->OnCommand(kHelpTopicsCommand);
    EXPECT_EQ(view.boxes.back(), GetParam().helpBox);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TranslatedLogicTest,
    ::testing::Values(
        LanguageHints{"en", u"Paste number here   ", u"Unknown symbol '$'", "Attention|Division to the zero!",
                      "Orvel|No program could open the help page. Open it in a web browser:\n" + kHelpPath},
        LanguageHints{"xx", u"Paste number here   ", u"Unknown symbol '$'", "Attention|Division to the zero!",
                      "Orvel|No program could open the help page. Open it in a web browser:\n" + kHelpPath},
        LanguageHints{"de", u"Zahl hier einfügen  ", u"Unbekanntes Zeichen '$'", "Achtung|Division durch null!",
                      "Orvel|Die Hilfeseite konnte nicht geöffnet werden. Öffnen Sie sie in einem Webbrowser:\n" +
                          kHelpPath},
        LanguageHints{"fr", u"Insérez un nombre ici ", u"Symbole inconnu '$'", "Attention|Division par zéro\u00a0!",
                      "Orvel|Aucun programme n'a pu ouvrir la page d'aide. Ouvrez-la dans un navigateur "
                      "web\u00a0:\n" +
                          kHelpPath},
        LanguageHints{"es", u"Inserte un número aquí ", u"Símbolo desconocido '$'", "Atención|¡División entre cero!",
                      "Orvel|Ningún programa pudo abrir la página de ayuda. Ábrala en un navegador web:\n" + kHelpPath},
        LanguageHints{"ru", u"Вставьте число сюда ", u"Неизвестный символ '$'", "Внимание|Деление на ноль!",
                      "Orvel|Не удалось открыть страницу справки. Откройте её в веб-браузере:\n" + kHelpPath}),
    [](const ::testing::TestParamInfo<LanguageHints>& info) { return info.param.language; });

}  // namespace
}  // namespace orvel::test
