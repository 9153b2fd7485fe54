#pragma once

class QPushButton;

namespace orvel {

// How wide button's text is; the mnemonic's "&" takes no room.
int ButtonTextWidth(const QPushButton& button);

// What button's style keeps clear between its edges and its text, both sides together: its frame
// and the text's margin.
int ButtonMargin(const QPushButton& button);

// How wide button must be to show its text whole.
int NeededWidth(const QPushButton& button);

}  // namespace orvel
