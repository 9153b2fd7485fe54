#pragma once
#include <string>
#include <string_view>

namespace orvel {

// Where "Help Topics" and F1 lead in the language: the help page setting, or the page in the
// program's resources, copied to the temporary folder so that the browser can open it. Empty
// when the copy cannot be written.
std::wstring HelpPageAddress(std::string_view language);

// Opens address in the shell's handler for it, shown normally; false when the shell found no
// handler or could not start it (an empty address included).
bool OpenInShell(const std::wstring& address);

}  // namespace orvel
