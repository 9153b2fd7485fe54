/*
 * Widens one box and shifts or stretches the controls that reach its right edge.
 */
#include "dialog/control_columns.h"

#include <algorithm>

namespace orvel {

int WidenBox(std::vector<Rect>& controls, std::size_t box, int width) {
    // Copied first, because the loop moves this edge too.
    const int edge = controls[box].right;
    const int grown = std::max(0, width - (edge - controls[box].left));
    for (Rect& control : controls) {
        if (control.left >= edge) control.left += grown;
        if (control.right >= edge) control.right += grown;
    }
    return grown;
}

}  // namespace orvel
