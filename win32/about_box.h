#pragma once
#include <windows.h>

#include "dialog/translation.h"

namespace orvel {

// The About box from template 104, modal over owner: the version, the notice and two links, in
// the user's language.
void ShowAboutBox(HWND owner, const Translation& translation);

}  // namespace orvel
