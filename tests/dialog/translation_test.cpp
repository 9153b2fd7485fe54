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

namespace orvel {
// Every context of every catalogue, the desktop entry's and the installer's texts included, which
// the window's table leaves out.
std::span<const Catalogue> WholeCatalogues();
}  // namespace orvel

namespace orvel::test {
namespace {

constexpr std::string_view kKeywordsSource = "calculator;math;arithmetic;expression;formula;";

struct SourceText {
    std::string context;
    std::string source;
    bool operator==(const SourceText&) const = default;
};

// What a text must keep in every language: its placeholders, its access key's mark, its line
// breaks, the product's name (which a description's sentences may name less often).
std::vector<std::string> KeptParts(std::string_view context, std::string_view text) {
    std::vector<std::string> kept;
    if (context == "Desktop" && text.find("Orvel") != std::string_view::npos) kept.emplace_back("Orvel");
    for (const std::string_view part : {"%s", "%1", "&", "\n", "Orvel"}) {
        if (context == "Desktop" && part == "Orvel") continue;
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
                                      WindowTextKind::HelpPageNotOpened, WindowTextKind::VersionLine}) {
        texts.push_back({std::string(WindowTextContext(kind)), std::string(WindowText(kind))});
    }
    return texts;
}

std::vector<SourceText> SourcesOf(const Catalogue& catalogue) {
    std::vector<SourceText> sources;
    for (const CatalogueText& text : catalogue.texts) sources.push_back({std::string(text.context), std::string(text.source)});
    return sources;
}

TEST(CatalogueTest, TheLanguagesAreBuiltIn) {
    std::vector<std::string_view> languages;
    for (const Catalogue& catalogue : Catalogues()) languages.push_back(catalogue.language);
    std::sort(languages.begin(), languages.end());
    EXPECT_EQ(languages, (std::vector<std::string_view>{"ar", "cs", "de", "es", "fr", "he", "it", "ja", "ko", "nl",
                                                        "pl", "pt_BR", "ru", "sv", "tr", "uk", "zh_CN", "zh_TW"}));
}

// The desktop entry's and the installer's texts are built into their files, not the window.
TEST(CatalogueTest, TheWindowTableHoldsTheWindowsTextsOnly) {
    for (const Catalogue& catalogue : Catalogues()) {
        for (const CatalogueText& text : catalogue.texts) {
            EXPECT_NE(text.context, "Desktop") << catalogue.language << ": " << text.source;
            EXPECT_NE(text.context, "Installer") << catalogue.language << ": " << text.source;
        }
    }
}

// A message unfinished or missing in one catalogue is missing from its table.
TEST(CatalogueTest, EveryCatalogueHoldsEveryTextOnce) {
    std::vector<SourceText> all = TableTexts();
    for (const Catalogue& catalogue : WholeCatalogues()) {
        for (const SourceText& text : SourcesOf(catalogue)) {
            if (std::find(all.begin(), all.end(), text) == all.end()) all.push_back(text);
        }
    }
    for (const SourceText& text : {SourceText{"Desktop", "Calculator"}, SourceText{"Installer", "Calculator for typed expressions"}}) {
        EXPECT_NE(std::find(all.begin(), all.end(), text), all.end()) << text.context << " \"" << text.source << '"';
    }
    for (const Catalogue& catalogue : WholeCatalogues()) {
        const std::vector<SourceText> sources = SourcesOf(catalogue);
        for (const SourceText& text : all) {
            EXPECT_EQ(std::count(sources.begin(), sources.end(), text), 1)
                << catalogue.language << ": " << text.context << " \"" << text.source << '"';
        }
    }
}

// An entity left as written: "&" and a name or number up to ";". "&Menu" is an access key.
bool HoldsEntity(std::string_view text) {
    for (auto at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
        const auto end = text.find_first_not_of("#abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", at + 1);
        if (end != std::string_view::npos && end > at + 1 && text[end] == ';') return true;
    }
    return false;
}

std::size_t LeadingBlanks(std::string_view text) { return std::min(text.find_first_not_of(' '), text.size()); }

std::size_t TrailingBlanks(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? text.size() : text.size() - last - 1;
}

TEST(CatalogueTest, TranslationsKeepPlaceholdersBreaksAndPadding) {
    for (const Catalogue& catalogue : WholeCatalogues()) {
        for (const CatalogueText& text : catalogue.texts) {
            SCOPED_TRACE(std::string(catalogue.language) + ": \"" + std::string(text.source) + '"');
            ASSERT_FALSE(text.translation.empty());
            // The catalogue's XML is read: no entity stays as written in the file.
            EXPECT_FALSE(HoldsEntity(text.source));
            EXPECT_FALSE(HoldsEntity(text.translation)) << text.translation;
            EXPECT_EQ(KeptParts(text.context, text.translation), KeptParts(text.context, text.source)) << text.translation;
            // A hint padded with blanks stays padded as much: the blanks keep it clear of the
            // selection.
            EXPECT_EQ(LeadingBlanks(text.translation), LeadingBlanks(text.source)) << '"' << text.translation << '"';
            EXPECT_EQ(TrailingBlanks(text.translation), TrailingBlanks(text.source)) << '"' << text.translation << '"';
        }
    }
}

// The desktops search for a program by these words: four or more, each ended by ';'.
TEST(CatalogueTest, SearchKeywordsAreAList) {
    for (const Catalogue& catalogue : WholeCatalogues()) {
        for (const CatalogueText& text : catalogue.texts) {
            if (text.source != kKeywordsSource) continue;
            SCOPED_TRACE(std::string(catalogue.language) + ": " + std::string(text.translation));
            EXPECT_TRUE(text.translation.ends_with(';'));
            std::size_t words = 0;
            for (std::size_t at = 0; at < text.translation.size();) {
                const std::size_t end = std::min(text.translation.find(';', at), text.translation.size());
                const std::string_view word = text.translation.substr(at, end - at);
                EXPECT_FALSE(word.empty());
                EXPECT_FALSE(word.starts_with(' ') || word.ends_with(' ')) << word;
                ++words;
                at = end + 1;
            }
            EXPECT_GE(words, 4u);
        }
    }
}

struct QuotationMarks {
    std::string_view language;
    std::string_view opening;  // inner spacing included
    std::string_view closing;
};

// Each language quotes what a hint names in its own marks, never in ASCII ones.
constexpr QuotationMarks kQuotationMarks[] = {
    {"de", "\u201E", "\u201C"}, {"fr", "\u00AB\u00A0", "\u00A0\u00BB"}, {"es", "\u00AB", "\u00BB"},
    {"ru", "\u00AB", "\u00BB"}, {"uk", "\u00AB", "\u00BB"},                 {"it", "\u00AB", "\u00BB"},
    {"pt_BR", "\u201C", "\u201D"}, {"nl", "\u201C", "\u201D"},               {"pl", "\u201E", "\u201D"},
    {"cs", "\u201E", "\u201C"}, {"sv", "\u201D", "\u201D"},                  {"tr", "\u201C", "\u201D"},
    {"ja", "\u300C", "\u300D"}, {"zh_CN", "\u201C", "\u201D"},               {"zh_TW", "\u300C", "\u300D"},
    {"ko", "\u201C", "\u201D"}, {"ar", "\u00AB", "\u00BB"},                  {"he", "\u201D", "\u201D"},
};

// The things a source quotes: "%s" of "Unknown symbol '%s'", "(" and ")" of "Missing '(' and ')'".
std::vector<std::string_view> Quoted(std::string_view source) {
    std::vector<std::string_view> quoted;
    for (auto open = source.find('\''); open != std::string_view::npos; open = source.find('\'', open + 1)) {
        const auto close = source.find('\'', open + 1);
        if (close == std::string_view::npos) break;
        quoted.push_back(source.substr(open + 1, close - open - 1));
        open = close;
    }
    return quoted;
}

// text without the marks that set the direction of the text around them in a right-to-left
// language (left-to-right and right-to-left marks, the Arabic letter mark, isolates).
std::string WithoutDirectionMarks(std::string_view text) {
    std::string kept(text);
    for (const std::string_view mark : {"\u200E", "\u200F", "\u061C", "\u2066", "\u2067", "\u2068", "\u2069"}) {
        for (auto at = kept.find(mark); at != std::string::npos; at = kept.find(mark)) kept.erase(at, mark.size());
    }
    return kept;
}

TEST(CatalogueTest, EveryLanguageQuotesInItsOwnMarks) {
    for (const Catalogue& catalogue : WholeCatalogues()) {
        const auto marks = std::find_if(std::begin(kQuotationMarks), std::end(kQuotationMarks),
                                        [&](const QuotationMarks& m) { return m.language == catalogue.language; });
        ASSERT_NE(marks, std::end(kQuotationMarks)) << catalogue.language;
        for (const CatalogueText& text : catalogue.texts) {
            const std::string translation = WithoutDirectionMarks(text.translation);
            for (const std::string_view quoted : Quoted(text.source)) {
                SCOPED_TRACE(std::string(catalogue.language) + ": " + std::string(text.translation));
                const std::string expected = std::string(marks->opening) + std::string(quoted) + std::string(marks->closing);
                EXPECT_NE(translation.find(expected), std::string::npos) << expected;
                for (const std::string_view ascii : {"'", "\""}) {
                    std::string opened(ascii);
                    opened += quoted;
                    std::string closed(quoted);
                    closed += ascii;
                    EXPECT_EQ(translation.find(opened), std::string::npos) << opened;
                    EXPECT_EQ(translation.find(closed), std::string::npos) << closed;
                }
            }
        }
    }
}

// French sets a no-break space before ':' (U+00A0), and before ';', '!' and '?' (U+00A0 or the
// narrow U+202F); the other languages set none of their own. A keyword list's ';' and the ':' of
// an address are no punctuation.
TEST(CatalogueTest, BlanksBeforePunctuationAsEachLanguageSetsThem) {
    for (const Catalogue& catalogue : WholeCatalogues()) {
        const bool french = catalogue.language == "fr";
        for (const CatalogueText& text : catalogue.texts) {
            if (text.source == kKeywordsSource) continue;
            const std::string_view translation = text.translation;
            for (std::size_t at = translation.find_first_of(":;!?"); at != std::string_view::npos;
                 at = translation.find_first_of(":;!?", at + 1)) {
                if (translation.substr(at).starts_with("://")) continue;
                const std::string_view before = translation.substr(0, at);
                SCOPED_TRACE(std::string(catalogue.language) + ": " + std::string(translation));
                if (french) {
                    const bool noBreak = before.ends_with("\u00A0") || (translation[at] != ':' && before.ends_with("\u202F"));
                    EXPECT_TRUE(noBreak) << "before '" << translation[at] << "' at " << at;
                } else {
                    EXPECT_FALSE(before.ends_with(' ') || before.ends_with("\u00A0")) << "before '" << translation[at] << "'";
                }
            }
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
                      LanguageCase{{"en-GB", "de"}, "en"}, LanguageCase{{"xx", "C", "de"}, "de"},
                      LanguageCase{{"C"}, "en"}, LanguageCase{{}, "en"},
                      // Portuguese has the Brazilian catalogue alone.
                      LanguageCase{{"pt-BR", "pt"}, "pt_BR"}, LanguageCase{{"pt"}, "pt_BR"},
                      LanguageCase{{"pt_BR.UTF-8"}, "pt_BR"}, LanguageCase{{"pt-PT"}, "pt_BR"},
                      // Chinese by script, region, or neither (simplified).
                      LanguageCase{{"zh_CN"}, "zh_CN"}, LanguageCase{{"zh-Hans"}, "zh_CN"},
                      LanguageCase{{"zh_SG.UTF-8"}, "zh_CN"}, LanguageCase{{"zh"}, "zh_CN"},
                      LanguageCase{{"zh-Hans-HK"}, "zh_CN"}, LanguageCase{{"zh_TW"}, "zh_TW"},
                      LanguageCase{{"zh-TW"}, "zh_TW"}, LanguageCase{{"zh-Hant"}, "zh_TW"},
                      LanguageCase{{"zh_HK.UTF-8"}, "zh_TW"}, LanguageCase{{"zh-MO"}, "zh_TW"},
                      LanguageCase{{"zh-Hant-TW", "zh-TW"}, "zh_TW"},
                      // Windows names and the C library's.
                      LanguageCase{{"ja-JP"}, "ja"}, LanguageCase{{"ko_KR.UTF-8"}, "ko"}, LanguageCase{{"ar-EG"}, "ar"},
                      LanguageCase{{"he-IL"}, "he"}, LanguageCase{{"sv-FI"}, "sv"}, LanguageCase{{"tr_TR"}, "tr"},
                      LanguageCase{{"nl-BE", "fr"}, "nl"}, LanguageCase{{"uk_UA.UTF-8"}, "uk"}),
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
        LanguageHints{"de", u"Zahl fehlt   ", u"Unbekanntes Zeichen „$“", "Achtung|Division durch Null!",
                      "Orvel|Die Hilfeseite konnte nicht geöffnet werden. Öffnen Sie sie in einem Webbrowser:\n" +
                          kHelpPath},
        LanguageHints{"fr", u"Nombre manquant   ", u"Symbole inconnu «\u00a0$\u00a0»", "Attention|Division par zéro\u00a0!",
                      "Orvel|Aucun programme n’a pu ouvrir la page d’aide. Ouvrez-la dans un navigateur "
                      "web\u00a0:\n" +
                          kHelpPath},
        LanguageHints{"es", u"Falta un número   ", u"Símbolo desconocido «$»", "Atención|¡División entre cero!",
                      "Orvel|Ningún programa pudo abrir la página de ayuda. Ábrala en un navegador web:\n" + kHelpPath},
        LanguageHints{"ru", u"Не хватает числа   ", u"Неизвестный символ «$»", "Внимание|Деление на ноль!",
                      "Orvel|Ни одна программа не смогла открыть страницу справки. Откройте её в браузере:\n" +
                          kHelpPath}),
    [](const ::testing::TestParamInfo<LanguageHints>& info) { return info.param.language; });

}  // namespace
}  // namespace orvel::test
