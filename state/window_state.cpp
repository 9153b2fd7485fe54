#include "window_state.h"

#include "face_name.h"

namespace orvel {

WindowState DefaultWindowState() {
    WindowState state;
    state.onTop = true;
    state.font.height = -13;
    SetFaceName(state.font, "Verdana");
    return state;
}

}  // namespace orvel
