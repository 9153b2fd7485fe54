#pragma once
#include <windows.h>

namespace orvel {

// The About box from template 104, modal over owner: the version, the notice and two links.
void ShowAboutBox(HWND owner);

}  // namespace orvel
