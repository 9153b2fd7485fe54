#pragma once

namespace orvel {

// Once the window has closed and saved what it keeps: ends the process at once with status 0,
// unless it holds the clipboard, which Qt hands to the desktop's clipboard manager as it ends;
// then this returns and Qt ends as usual.
void EndProcessOnceClosed();

}  // namespace orvel
