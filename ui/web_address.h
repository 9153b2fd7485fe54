#pragma once
#include <QUrl>

namespace orvel {

// Where "Help Topics" and F1 lead: the help page setting, or when it is empty the help page
// shipped in the resources, copied to the cache folder so that the desktop's browser can open it.
// An empty address when the copy cannot be written.
QUrl HelpPageAddress();

}  // namespace orvel
