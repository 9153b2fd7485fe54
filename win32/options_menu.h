#pragma once
#include <windows.h>

#include "dialog/translation.h"

namespace orvel {

// The options popup with its submenus, built from the entries the window logic lists, in the
// user's language; the caller destroys it (DestroyMenu takes the submenus along).
HMENU BuildOptionsMenu(const Translation& translation);

}  // namespace orvel
