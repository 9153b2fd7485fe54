#pragma once
#include <string>
#include <string_view>

#include "dialog/window_view.h"

namespace orvel {

// The window's own texts that are not the layout of its forms, by kind, for every front end.
enum class WindowTextKind {
    TopToggleTooltip,
    ResultButtonTooltip,
    ContactLinkTooltip,
    HomeLinkTooltip,
    AboutCaption,
    HintSelection,    // follows a spoken hint; "%s" stands for the selected text
    PasteTooLong,     // in the result box, for a paste longer than the expression box takes
    HistoryNotKept,   // the history file is left as it is
    HelpPageNotOpened,  // "%s" stands for the help page's address
    VersionLine,        // the About box's; "%s" stands for the version (dialog/product.h)
};

// The text as the user reads it in English, UTF-8.
std::string_view WindowText(WindowTextKind kind);
// Where the catalogues file the text (dialog/translation.h).
std::string_view WindowTextContext(WindowTextKind kind);

// A web address setting with the query that tells the site where the visitor came from.
std::string WebAddress(std::string_view setting);

// text without the blanks, tabs and line breaks at either end, as a front end's trimming drops them.
std::u16string_view Trimmed(std::u16string_view text);

// What a screen reader says of a result: the result box's text without the blanks that pad hints
// and without the separators that group a number's digits, and for a hint the part of the
// expression it selected, when that is more than blanks, told by selectionPattern: the
// HintSelection text in the window's language.
std::u16string SpokenResult(const ShownResult& shown, std::u16string_view selectionPattern);

}  // namespace orvel
