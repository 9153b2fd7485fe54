#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace orvel {

// The help page of a language as the program ships it: "orvel-help_de.html", "orvel-help.html"
// for English.
std::string HelpPageName(std::string_view language);

// The bytes of the page the program ships under name; empty when it ships none of that name.
using ShippedPages = std::function<std::string(std::string_view name)>;

// Where "Help Topics" and F1 lead.
struct HelpPage {
    std::string text;     // a web address, or the path of a file; empty when there is none
    bool isFile = false;  // text is a file's path
};

// The help page setting; or, when it is empty, the shipped page in the language (the English
// one where the language has none) copied into folder (which ends in a separator) so that a
// browser can open it, left as it is when it holds that page already. A local page gets no
// query: there is no site to tell, and openers take it for part of the file name.
HelpPage HelpPageFor(std::string_view language, const std::string& folder, const ShippedPages& pages);

}  // namespace orvel
