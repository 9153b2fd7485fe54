#pragma once

namespace orvel {

// The application's title: the main window's caption and the caption of its error boxes.
inline constexpr char kApplicationTitle[] = "Orvel";

}  // namespace orvel
