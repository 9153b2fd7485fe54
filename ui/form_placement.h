#pragma once
#include <functional>

#include "dialog/form.h"
#include "dialog/form_layout.h"

class QLabel;
class QWidget;

namespace orvel {

// What every form's layout needs of window: its dialog font's units and its direction.
LayoutInputs WindowLayoutInputs(const QWidget& window);

// How wide label must be to show its text whole.
int NeededWidth(const QLabel& label);

// Puts each control of form at its place in layout, on the widget widgetOf gives for its role,
// and fixes window's size to the layout's.
void PlaceControls(QWidget& window, const Form& form, const FormLayout& layout,
                   const std::function<QWidget&(ControlRole)>& widgetOf);

}  // namespace orvel
