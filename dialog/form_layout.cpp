#include "dialog/form_layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "dialog/bottom_row.h"
#include "dialog/control_columns.h"
#include "dialog/control_rows.h"

namespace orvel {

namespace {

// value * numerator / denominator rounded to the nearest whole, halves away from zero, as the
// dialog manager maps dialog units.
int ScaledRounded(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : -((-product + half) / denominator));
}

Rect InPixels(const DialogUnits& place, const LayoutInputs& inputs) {
    const int left = ScaledRounded(place.x, inputs.baseUnitX, 4);
    const int top = ScaledRounded(place.y, inputs.baseUnitY, 8);
    return {left, top, left + ScaledRounded(place.width, inputs.baseUnitX, 4),
            top + ScaledRounded(place.height, inputs.baseUnitY, 8)};
}

std::ptrdiff_t IndexOf(const Form& form, ControlRole role) {
    const auto found = std::ranges::find(form.controls, role, &FormControl::role);
    return found == form.controls.end() ? -1 : found - form.controls.begin();
}

bool IsButton(ControlKind kind) { return kind == ControlKind::Button || kind == ControlKind::DefaultButton; }

RowSpan SpanOf(const Rect& place) { return {place.left, place.right - place.left}; }

void Place(Rect& place, RowSpan span) {
    place.left = span.left;
    place.right = span.left + span.width;
}

}  // namespace

FormLayout LayOut(const Form& form, const LayoutInputs& inputs) {
    FormLayout layout;
    for (const FormControl& control : form.controls) layout.places.push_back(InPixels(control.place, inputs));
    layout.clientWidth = ScaledRounded(form.width, inputs.baseUnitX, 4);
    layout.clientHeight = ScaledRounded(form.height, inputs.baseUnitY, 8);

    // Each control's need in pixels, its margins counted.
    std::vector<int> need(form.controls.size(), 0);
    const int buttonMargin = static_cast<int>(std::lround(inputs.buttonMargin * inputs.scale));
    for (const ControlNeed& wanted : inputs.needs) {
        const std::ptrdiff_t index = IndexOf(form, wanted.role);
        if (index < 0) continue;
        const auto i = static_cast<std::size_t>(index);
        need[i] = wanted.width + (IsButton(form.controls[i].kind) ? buttonMargin : 0);
    }

    // Buttons first: the bottom row's buttons take their room from the result box between them,
    // so the window keeps its width; any other button grows to its left.
    const std::ptrdiff_t menu = IndexOf(form, ControlRole::MenuButton);
    const std::ptrdiff_t box = IndexOf(form, ControlRole::ResultBox);
    const std::ptrdiff_t result = IndexOf(form, ControlRole::ResultButton);
    if (menu >= 0 && box >= 0 && result >= 0) {
        Rect& menuPlace = layout.places[static_cast<std::size_t>(menu)];
        Rect& boxPlace = layout.places[static_cast<std::size_t>(box)];
        Rect& resultPlace = layout.places[static_cast<std::size_t>(result)];
        const BottomRow fitted = FitButtons({SpanOf(menuPlace), SpanOf(boxPlace), SpanOf(resultPlace)},
                                            need[static_cast<std::size_t>(menu)], need[static_cast<std::size_t>(result)]);
        const int menuGrew = fitted.menuButton.width - (menuPlace.right - menuPlace.left);
        Place(menuPlace, fitted.menuButton);
        Place(boxPlace, fitted.resultBox);
        Place(resultPlace, fitted.resultButton);
        // The on-top toggle above Menu keeps the column as wide, and the expression box beside it
        // starts where the result box does.
        const std::ptrdiff_t toggle = IndexOf(form, ControlRole::TopToggle);
        const std::ptrdiff_t expression = IndexOf(form, ControlRole::ExpressionBox);
        if (toggle >= 0 && expression >= 0) {
            layout.places[static_cast<std::size_t>(toggle)].right += menuGrew;
            layout.places[static_cast<std::size_t>(expression)].left += menuGrew;
        }
    }
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        const auto index = static_cast<std::ptrdiff_t>(i);
        if (!IsButton(form.controls[i].kind) || index == menu || index == result) continue;
        Rect& place = layout.places[i];
        place.left = std::min(place.left, place.right - need[i]);
    }

    // Rows as tall as a line of the box font.
    if (inputs.boxLineHeight > 0) layout.clientHeight += GrowRows(layout.places, inputs.boxLineHeight);

    // Boxes and static texts as wide as their texts, the controls right of them moved along and
    // the window wider by as much. A static text keeps an average character's room after its
    // text, so that a label grown to a longer language does not run into the link beside it.
    for (std::size_t i = 0; i < form.controls.size(); ++i) {
        if (IsButton(form.controls[i].kind) || need[i] == 0) continue;
        const int room = form.controls[i].kind == ControlKind::Text ? inputs.baseUnitX : 0;
        layout.clientWidth += WidenBox(layout.places, i, need[i] + room);
    }

    if (inputs.rightToLeft) {
        for (Rect& place : layout.places) {
            const int width = place.right - place.left;
            place.left = layout.clientWidth - place.right;
            place.right = place.left + width;
        }
    }
    return layout;
}

Rect PlaceOf(const Form& form, const FormLayout& layout, ControlRole role) {
    const std::ptrdiff_t index = IndexOf(form, role);
    return index < 0 ? Rect{} : layout.places[static_cast<std::size_t>(index)];
}

}  // namespace orvel
