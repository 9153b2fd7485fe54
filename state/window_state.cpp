/*
 * Builds the first-start state by setting a few members over their initializers.
 */
#include "window_state.h"

#include "face_name.h"

namespace orvel {

StoredState DefaultState() {
    StoredState state;
    state.window.onTop = true;
    // Negative, as in a logical font: the height of the characters, not of their cell.
    state.window.font.height = -13;
    SetFaceName(state.window.font, "Verdana");
    return state;
}

}  // namespace orvel
