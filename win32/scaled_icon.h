#pragma once
#include <windows.h>

namespace orvel {

// Icon id of the program's resources, side sideAt96Dpi pixels at 96 dots per inch grown with dpi
// (16 and 32 are Windows' small and large icons); null when the resource is missing. The caller
// destroys it.
HICON LoadScaledIcon(int id, int sideAt96Dpi, UINT dpi);

}  // namespace orvel
