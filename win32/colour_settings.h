#pragma once
#include <windows.h>

#include "dialog/colour_scheme.h"

namespace orvel {

// The scheme for what Windows says now: "apps use the light theme" (AppsUseLightTheme under
// HKCU's Personalize key) and whether high contrast is on.
ColourScheme CurrentColourScheme();

// Whether a top-level window's message says that those settings may have changed: the colour
// set of apps (WM_SETTINGCHANGE "ImmersiveColorSet"), high contrast, the system's colours.
bool MayChangeColourSituation(UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace orvel
