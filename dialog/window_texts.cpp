#include "dialog/window_texts.h"

#include <array>
#include <cstddef>

#include "dialog/translation.h"

namespace orvel {

namespace {

// Indexed by WindowTextKind: the catalogues' context (the form the text shows in) and the text.
struct KindText {
    std::string_view context;
    std::string_view text;
};
constexpr std::array<KindText, 11> kTexts{{
    {kMainWindowContext, "Top / No-top toggle"},
    {kMainWindowContext, "Result (Enter)"},
    {kAboutBoxContext, "Send e-mail to support"},
    {kAboutBoxContext, "Go to the home page"},
    {kAboutBoxContext, "About Orvel"},
    {kLinkContext, "Go to "},
    {kLinkContext, "E-mail "},
    {kMainWindowContext, ", %s selected"},
    {kMainWindowContext, "Too long to paste"},
    {kMainWindowContext, "History not kept"},
    {kMessagesContext, "No program could open the help page. Open it in a web browser:\n%s"},
}};
static_assert(kTexts.size() == static_cast<std::size_t>(WindowTextKind::HelpPageNotOpened) + 1);

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != prefix[i]) return false;
    }
    return true;
}

}  // namespace

std::string_view WindowText(WindowTextKind kind) { return kTexts[static_cast<std::size_t>(kind)].text; }

std::string_view WindowTextContext(WindowTextKind kind) { return kTexts[static_cast<std::size_t>(kind)].context; }

std::string LinkTooltipText(std::string_view text) {
    constexpr std::string_view kWeb = "http://";
    constexpr std::string_view kMail = "mailto:";
    if (StartsWithIgnoringCase(text, kWeb)) {
        return std::string(WindowText(WindowTextKind::WebLinkTooltip)) + std::string(text.substr(kWeb.size()));
    }
    if (StartsWithIgnoringCase(text, kMail)) {
        return std::string(WindowText(WindowTextKind::MailLinkTooltip)) + std::string(text.substr(kMail.size()));
    }
    return std::string(WindowText(WindowTextKind::WebLinkTooltip)) + std::string(text);
}

}  // namespace orvel
