#pragma once
#include <QFont>

#include "state/window_state.h"

namespace orvel {

// A font made from a stored description. Height and weight are bounded for drawing only (a state
// file may hold any integers); the description itself stays as it was.
QFont FontFromDescription(const FontDescription& description);

// The description of a font as the state keeps it: character height in pixels as a negative
// height, weight on the 1..1000 scale, the three effect bytes and the face name.
FontDescription DescriptionOfFont(const QFont& font);

}  // namespace orvel
