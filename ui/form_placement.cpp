/*
 * Connects a form's layout to its Qt widgets: the window's and labels' measurements go in, and
 * PlaceControls applies the finished places.
 */
#include "ui/form_placement.h"

#include <QLabel>
#include <QWidget>

#include "ui/dialog_units.h"

namespace orvel {

LayoutInputs WindowLayoutInputs(const QWidget& window) {
    const DialogBaseUnits units = BaseUnitsOf(window.font());
    LayoutInputs inputs;
    inputs.baseUnitX = units.cx;
    inputs.baseUnitY = units.cy;
    // Qt's pixels are the same at every scale; the style's margins are in them already.
    inputs.rightToLeft = window.layoutDirection() == Qt::RightToLeft;
    return inputs;
}

int NeededWidth(const QLabel& label) {
    // contentsRect leaves out the frame but not QLabel's own margin, which is added for both
    // sides: 100 wide, contents 96 and margin 3 give 10.
    const int frame = label.width() - label.contentsRect().width() + 2 * label.margin();
    return label.fontMetrics().size(0, label.text()).width() + frame;
}

void PlaceControls(QWidget& window, const Form& form, const FormLayout& layout,
                   const std::function<QWidget&(ControlRole)>& widgetOf) {
    // Places match controls by index, so layout must come from this same form.
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        const Rect& place = layout.places[i];
        widgetOf(form.controls[i].role).setGeometry(place.left, place.top, place.right - place.left, place.bottom - place.top);
    }
    window.setFixedSize(layout.clientWidth, layout.clientHeight);
}

}  // namespace orvel
