/*
 * Groups controls into rows by equal top, works out how far each row must move, then applies that
 * to the controls.
 */
#include "dialog/control_rows.h"

#include <algorithm>
#include <map>

namespace orvel {

int GrowRows(std::vector<Rect>& controls, int height) {
    // Each row's height, by its top, in order from the top down.
    std::map<int, int> rowHeight;
    for (const Rect& control : controls) {
        int& tallest = rowHeight[control.top];
        tallest = std::max(tallest, control.bottom - control.top);
    }
    std::map<int, int> shift;
    int grown = 0;
    for (const auto& [top, tallest] : rowHeight) {
        // Stored before this row's own growth is added: two rows of 16 at height 20 shift by 0 and
        // 4, and 8 is returned.
        shift[top] = grown;
        grown += std::max(0, height - tallest);
    }
    for (Rect& control : controls) {
        const int newHeight = std::max(control.bottom - control.top, height);
        control.top += shift[control.top];
        control.bottom = control.top + newHeight;
    }
    return grown;
}

}  // namespace orvel
