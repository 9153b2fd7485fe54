#pragma once
#include <windows.h>

namespace orvel {

// The options popup with its submenus, built from the entries the window logic lists; the caller
// destroys it (DestroyMenu takes the submenus along).
HMENU BuildOptionsMenu();

}  // namespace orvel
