#pragma once

namespace orvel {

// A control's left edge and width across the window, in pixels.
struct RowSpan {
    int left = 0;
    int width = 0;
    bool operator==(const RowSpan&) const = default;
};

// The main window's bottom row, left to right: the Menu button, the result box, the Result button.
struct BottomRow {
    RowSpan menuButton;
    RowSpan resultBox;
    RowSpan resultButton;
    bool operator==(const BottomRow&) const = default;
};

// The row with each button at least as wide as its text needs (a longer language): a button
// grows toward the result box, which gives up the room, so that the window keeps its size. A
// button wide enough keeps its place, as in English.
BottomRow FitButtons(BottomRow row, int menuButtonNeeds, int resultButtonNeeds);

}  // namespace orvel
