#pragma once
#include <string>
#include <string_view>

namespace orvel {

// The tooltip a link makes of its own text: "Go to " and a web address without its "http://",
// "E-mail " and a mail address without its "mailto:" (either prefix in any case), otherwise
// "Go to " and the whole text. UTF-8.
std::string LinkTooltipText(std::string_view text);

}  // namespace orvel
