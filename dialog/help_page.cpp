/*
 * Finds the help page to open: a configured web address, or a shipped page written to a folder,
 * with an empty HelpPage when neither can be had.
 */
#include "dialog/help_page.h"

#include "dialog/web_address.h"
#include "state/file_bytes.h"
#include "web_addresses.h"

namespace orvel {

std::string HelpPageName(std::string_view language) {
    if (language == "en") return "orvel-help.html";
    return "orvel-help_" + std::string(language) + ".html";
}

HelpPage HelpPageFor(std::string_view language, const std::string& folder, const ShippedPages& pages) {
    if constexpr (kHelpPageSetting[0] != '\0') return {WebAddress(kHelpPageSetting), false};
    std::string name = HelpPageName(language);
    std::string page = pages(name);
    // An empty text means no page in this language, so English is tried.
    if (page.empty()) {
        name = HelpPageName("en");
        page = pages(name);
    }
    if (page.empty() || folder.empty()) return {};
    // No separator is added, so folder must end with one.
    const std::string path = folder + name;
    if (!ReplaceFileBytes(path, page)) return {};
    return {path, true};
}

}  // namespace orvel
