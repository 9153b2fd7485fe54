#pragma once
#include <string>
#include <string_view>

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

}  // namespace orvel
