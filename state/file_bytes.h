#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

// The whole content of the regular file at path; nothing when it is missing, not a regular file,
// cannot be read or is too large for memory.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Makes bytes the content of the file at path, creating missing parent folders. The bytes go to a
// new file beside it that replaces the old one only once they are all written and flushed, so on
// any failure (answered false) the old file is left exactly as it was.
bool ReplaceFileBytes(const std::string& path, std::string_view bytes);

}  // namespace orvel
