/*
 * Moves room from the result box to the buttons on either side of it, leaving the row's outer
 * edges in place.
 */
#include "dialog/bottom_row.h"

#include <algorithm>

namespace orvel {

BottomRow FitButtons(BottomRow row, int menuButtonNeeds, int resultButtonNeeds) {
    const int menuGrows = std::max(0, menuButtonNeeds - row.menuButton.width);
    const int resultGrows = std::max(0, resultButtonNeeds - row.resultButton.width);
    row.menuButton.width += menuGrows;
    row.resultBox.left += menuGrows;
    // Growth of 10 and 5 turns a box 171 wide into 156.
    row.resultBox.width -= menuGrows + resultGrows;
    row.resultButton.left -= resultGrows;
    row.resultButton.width += resultGrows;
    return row;
}

}  // namespace orvel
