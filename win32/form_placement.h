#pragma once
#include <windows.h>

#include <vector>

#include "dialog/form.h"
#include "dialog/form_layout.h"

namespace orvel {

// What every form's layout needs of dialog: its dialog font's units, the screen's scale and the
// buttons' margins. A mirrored window mirrors its controls' places itself, so the layout is asked
// for them left to right.
LayoutInputs DialogLayoutInputs(HWND dialog);

// How wide control's text is in its font, its widest line; a "&" that marks a letter takes no room.
int TextWidth(HWND control);

// The controls of dialog, made from form, in the form's order (the tab order of the template).
std::vector<HWND> FormControls(HWND dialog, const Form& form);

// Sizes dialog's client area as layout has it, the top-left corner staying where it is, and puts
// each control of form at its place.
void PlaceControls(HWND dialog, const Form& form, const FormLayout& layout);

}  // namespace orvel
