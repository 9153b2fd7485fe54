/*
 * Holds the two windows' controls as constant tables in dialog units and hands them out as Form
 * objects. Each Form only views its table through a span, and the tables last as long as the
 * program, so references and control pointers stay valid. Lookups go by role and take the first
 * match, so a role should occur once per form.
 */
#include "dialog/form.h"

#include <algorithm>
#include <array>

#include "dialog/translation.h"

namespace orvel {

namespace {

// "<" and Menu stand at the left edge with the margin the About box keeps too, as wide as the pin
// needs; a translated Menu gets the room it needs from the layout's button fitting.
constexpr std::array kMainWindowControls{
    FormControl{kExpressionBoxId, ControlKind::Edit, ControlRole::ExpressionBox, "", {32, 3, 212, 16}},
    FormControl{kResultBoxId, ControlKind::Edit, ControlRole::ResultBox, "", {32, 22, 171, 16}},
    FormControl{kResultButtonId, ControlKind::DefaultButton, ControlRole::ResultButton, "Result", {208, 22, 36, 16}},
    FormControl{kTopToggleId, ControlKind::IconButton, ControlRole::TopToggle, "<", {7, 3, 20, 16}},
    FormControl{kMenuButtonId, ControlKind::Button, ControlRole::MenuButton, "&Menu", {7, 22, 20, 16}},
};

// OK and the notice both end at 200 (140 + 60 and 36 + 164), which leaves 7 units of the form's
// width of 207 as the right margin.
constexpr std::array kAboutBoxControls{
    FormControl{kNoControlId, ControlKind::Icon, ControlRole::ApplicationIcon, "", {7, 13, 21, 20}},
    FormControl{kVersionLineId, ControlKind::Text, ControlRole::VersionLine, "", {36, 13, 110, 9}},
    FormControl{kOkButtonId, ControlKind::DefaultButton, ControlRole::OkButton, "OK", {140, 72, 60, 15}},
    FormControl{kHomeLinkId, ControlKind::Link, ControlRole::HomeLink, "", {97, 25, 94, 11}},
    FormControl{kContactLinkId, ControlKind::Link, ControlRole::ContactLink, "click here", {97, 37, 92, 9}},
    FormControl{kNoControlId, ControlKind::Text, ControlRole::HomeLabel, "Home page:", {36, 26, 40, 8}},
    FormControl{kNoControlId, ControlKind::Text, ControlRole::ContactLabel, "Contact Form:", {36, 38, 61, 8}},
    FormControl{kNoControlId, ControlKind::Text, ControlRole::Notice,
                "Copyright (C) 2024 the Orvel developers.\nProvided as is, without any warranty.", {36, 51, 164, 18}},
};

}  // namespace

// The width of 251 leaves 7 units after the right edge that the expression box and Result share:
// 32 + 212 = 208 + 36 = 244.
const Form& MainWindowForm() {
    static const Form form{kMainWindowContext, 251, 41, kMainWindowControls};
    return form;
}

const Form& AboutBoxForm() {
    static const Form form{kAboutBoxContext, 207, 94, kAboutBoxControls};
    return form;
}

// The pointer leads into the form's own table, so nobody may delete it.
const FormControl* ControlWithRole(const Form& form, ControlRole role) {
    const auto found = std::ranges::find(form.controls, role, &FormControl::role);
    return found == form.controls.end() ? nullptr : &*found;
}

}  // namespace orvel
