/*
 * Words a link's tooltip by testing its text for a web prefix, then a mail prefix.
 */
#include "dialog/link_tooltip.h"

namespace orvel {

namespace {

// prefix must be in small letters, since only text is lowered, and only its ASCII capitals.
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

std::string LinkTooltipText(std::string_view text) {
    constexpr std::string_view kWeb = "http://";
    constexpr std::string_view kMail = "mailto:";
    if (StartsWithIgnoringCase(text, kWeb)) return "Go to " + std::string(text.substr(kWeb.size()));
    if (StartsWithIgnoringCase(text, kMail)) return "E-mail " + std::string(text.substr(kMail.size()));
    return "Go to " + std::string(text);
}

}  // namespace orvel
