#pragma once
#include <span>

namespace orvel {

// What a control is, whatever toolkit draws it.
enum class ControlKind {
    Edit,           // a one-line box
    DefaultButton,  // the button Enter presses
    Button,
    IconButton,     // a button that shows an icon instead of its text
    Icon,           // a picture
    Text,           // a static text
    Link,           // a static text the user clicks
};

// What a control does in its window; each front end finds its own widget by it.
enum class ControlRole {
    ExpressionBox,
    ResultBox,
    ResultButton,
    TopToggle,
    MenuButton,
    ApplicationIcon,
    VersionLine,
    OkButton,
    HomeLink,
    ContactLink,
    HomeLabel,
    ContactLabel,
    Notice,
};

// A place in dialog units: across, a quarter of the dialog font's average character width; down,
// an eighth of its height.
struct DialogUnits {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The ids by which the code asks for a control.
inline constexpr int kNoControlId = -1;
inline constexpr int kOkButtonId = 1;
inline constexpr int kExpressionBoxId = 1000;
inline constexpr int kResultBoxId = 1001;
inline constexpr int kResultButtonId = 1002;
inline constexpr int kVersionLineId = 1015;
inline constexpr int kHomeLinkId = 1016;
inline constexpr int kContactLinkId = 1017;
inline constexpr int kMenuButtonId = 1019;
inline constexpr int kTopToggleId = 1020;

struct FormControl {
    int id = kNoControlId;  // kNoControlId: a control the code never asks for
    ControlKind kind = ControlKind::Text;
    ControlRole role = ControlRole::Notice;
    // The English text, which the catalogues translate; empty when the code sets it.
    const char* text = "";
    DialogUnits place;
};

// A window's controls in tab order, with its client area's size, in the dialog font's units.
struct Form {
    const char* context;  // the catalogues' context of the window's texts
    int width;
    int height;
    std::span<const FormControl> controls;
};

// The calculator window: the expression box, the result box, Result, the on-top toggle and Menu.
const Form& MainWindowForm();
// The About box: icon, version line, OK, the two links with their labels, and the notice.
const Form& AboutBoxForm();

// The control of form that has role; null when it has none.
const FormControl* ControlWithRole(const Form& form, ControlRole role);

}  // namespace orvel
