#pragma once
#include <functional>
#include <string_view>

namespace orvel {

// When standard input and output are a terminal, reads lines there with editing, a prompt and a
// history of this session, until Ctrl-D on an empty line, and returns true; onLine gets each
// line's bytes as typed, without the newline. Otherwise reads nothing and returns false.
bool EditTerminalLines(const std::function<void(std::string_view)>& onLine);

}  // namespace orvel
