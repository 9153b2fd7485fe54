#pragma once
#include <QUrl>

#include <string_view>

namespace orvel {

// Where "Help Topics" and F1 lead in the language: the help page setting, or the page shipped in
// the resources, copied to the cache folder so that the desktop's browser can open it. An empty
// address when the copy cannot be written.
QUrl HelpPageAddress(std::string_view language);

}  // namespace orvel
