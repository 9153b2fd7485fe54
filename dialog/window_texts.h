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
    WebLinkTooltip,   // followed by the address
    MailLinkTooltip,  // followed by the mail address
    HintSelection,    // follows a spoken hint; "%s" stands for the selected text
    PasteTooLong,     // in the result box, for a paste longer than the expression box takes
    HistoryNotKept,   // the history file is left as it is
    HelpPageNotOpened,  // "%s" stands for the help page's address
};

// The text as the user reads it in English, UTF-8.
std::string_view WindowText(WindowTextKind kind);
// Where the catalogues file the text (dialog/translation.h).
std::string_view WindowTextContext(WindowTextKind kind);

// The tooltip a link makes of its own text: "Go to " and a web address without its "http://",
// "E-mail " and a mail address without its "mailto:" (either prefix in any case), otherwise
// "Go to " and the whole text. UTF-8.
std::string LinkTooltipText(std::string_view text);

}  // namespace orvel
