#pragma once
#include <windows.h>

#include <string>

namespace orvel {

// The whole text of a window or control.
std::wstring WindowTextOf(HWND window);

}  // namespace orvel
