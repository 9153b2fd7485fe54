#pragma once
#include <functional>
#include <string_view>

namespace orvel {

// Reads lines from the terminal with editing, a prompt and a history of this session, until
// Ctrl-D on an empty line. onLine gets each line's bytes as typed, without the newline.
void EditLines(const std::function<void(std::string_view)>& onLine);

}  // namespace orvel
