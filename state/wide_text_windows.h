#pragma once
#include <string>
#include <string_view>

namespace orvel {

// Windows takes and gives file names and command lines as UTF-16; the rest of the program keeps
// texts in UTF-8. Invalid sequences become U+FFFD.
std::wstring WidenUtf8(std::string_view utf8);
std::string NarrowToUtf8(std::wstring_view wide);

}  // namespace orvel
