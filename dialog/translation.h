#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvel {

// One text of a catalogue: the English text as the program writes it, in its context (the form
// or table it belongs to), and the same text in the catalogue's language. UTF-8.
struct CatalogueText {
    std::string_view context;
    std::string_view source;
    std::string_view translation;
};

// The texts of one language, built in from res/translations.
struct Catalogue {
    std::string_view language;  // "de", "pt_BR", "zh_TW", ... as the catalogue's file is named
    std::span<const CatalogueText> texts;
};

// Every catalogue built in.
std::span<const Catalogue> Catalogues();

// Where a text lives, the context that catalogues file it under.
inline constexpr char kMessagesContext[] = "Messages";  // the engine's hints, warning and error
inline constexpr char kMenuContext[] = "Menu";          // the options menu
inline constexpr char kMainWindowContext[] = "COrvelDlg";
inline constexpr char kAboutBoxContext[] = "CAboutDlg";

// The language a tag names, in small letters: "de_AT.UTF-8", "de-AT" and "de" all name "de".
std::string PrimaryLanguage(std::string_view tag);

// The window's texts in the user's language. English, the language the program is written in,
// is the key of every text and what shows wherever a catalogue has nothing.
class Translation {
public:
    // English.
    Translation() = default;
    // The first of the user's languages (most wanted first; "de", "de-AT" or "de_AT.UTF-8") that
    // is English or has a catalogue; English when none is. A region or script picks among a
    // language's catalogues ("zh-Hant", "zh_HK" and "zh-TW" give "zh_TW"); a language without one
    // of its own takes its first ("pt" gives "pt_BR"). "C" and "POSIX" name no language: Qt puts
    // "C" in for a language it does not know.
    static Translation ForLanguages(std::span<const std::string> languages);

    // The catalogue's text for english in context, nothing when it has none.
    std::optional<std::string_view> Find(std::string_view context, std::string_view english) const;
    // The text to show: the catalogue's, or english itself.
    std::string Text(std::string_view context, std::string_view english) const;
    // "en" for English, else the catalogue's name ("de", "pt_BR").
    std::string_view language() const;

private:
    const Catalogue* catalogue_ = nullptr;
};

}  // namespace orvel
