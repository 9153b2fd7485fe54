#include "cli/line_editor.h"

namespace orvel {

// The Windows console edits typed lines itself and keeps their history (Left, Right, Home, End,
// Up, Down, F7), so its lines are read like any other input.
bool EditTerminalLines(const std::function<void(std::string_view)>&) { return false; }

}  // namespace orvel
