#pragma once
#include <string>
#include <string_view>

namespace orvel {

// Windows takes and gives file names and command lines as UTF-16; the rest of the program keeps
// texts in UTF-8. Invalid sequences become U+FFFD.
std::wstring WidenUtf8(std::string_view utf8);
std::string NarrowToUtf8(std::wstring_view wide);

// Windows' wide characters are UTF-16 units: these change only the type.
inline std::wstring WideFromUtf16(std::u16string_view units) { return {units.begin(), units.end()}; }
inline std::u16string Utf16FromWide(std::wstring_view wide) { return {wide.begin(), wide.end()}; }

}  // namespace orvel
