#pragma once
#include <windows.h>

#include "dialog/translation.h"

namespace orvel {

// The options popup with its submenus, built from the entries the window logic lists, in the
// user's language; the caller destroys it (DestroyMenu takes the submenus along).
HMENU BuildOptionsMenu(const Translation& translation);

// The menu's separators, which the window draws (WM_MEASUREITEM, WM_DRAWITEM of a menu item): the
// system's etched line reads at little more than 2:1 against the menu. Each answers whether the
// item was one of them.
bool MeasureMenuSeparator(MEASUREITEMSTRUCT& item, UINT dpi);
bool DrawMenuSeparator(const DRAWITEMSTRUCT& item);

}  // namespace orvel
