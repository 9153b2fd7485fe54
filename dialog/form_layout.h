#pragma once
#include <vector>

#include "dialog/form.h"
#include "state/window_state.h"

namespace orvel {

// How wide a control must be to show its text whole, in pixels: a button's text alone (the
// layout adds the button's margins), the widest text of a box with the box's frame and margins,
// a static text's text.
struct ControlNeed {
    ControlRole role;
    int width;
};

// What the layout needs to know of the platform, the fonts and the language.
struct LayoutInputs {
    // The dialog font's average character width and height, in pixels.
    int baseUnitX = 0;
    int baseUnitY = 0;
    // The height a box needs for one whole line of the box font, frame included; 0 keeps the rows
    // as the form has them.
    int boxLineHeight = 0;
    std::vector<ControlNeed> needs;
    // What a button keeps clear between its edges and its text, both sides together, in pixels at
    // a scale of 1: its frame, the focus rectangle and a gap.
    int buttonMargin = 0;
    // The screen's pixels per pixel of buttonMargin.
    double scale = 1;
    bool rightToLeft = false;
};

// The form in pixels: each control's place in the client area, in the form's order, and the
// client area's size.
struct FormLayout {
    std::vector<Rect> places;
    int clientWidth = 0;
    int clientHeight = 0;
};

// Lays form out for inputs: every control at its place in dialog units, the buttons fitted to
// their texts, the rows grown to the box font, the controls widened to their texts, the window
// grown with them and never smaller than the form; mirrored for a language written right to left.
FormLayout LayOut(const Form& form, const LayoutInputs& inputs);

// The place of the control with role; an empty rectangle when the form has none.
Rect PlaceOf(const Form& form, const FormLayout& layout, ControlRole role);

}  // namespace orvel
