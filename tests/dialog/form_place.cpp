// Where a control of the main window stands, for the scripts that click it: its centre and the
// form's size, in dialog units, as "x y width height".
// Usage: orvel_form_place TopToggle|MenuButton|ResultButton|ExpressionBox|ResultBox
#include <cstdio>
#include <string_view>

#include "dialog/form.h"

namespace {

struct RoleName {
    std::string_view name;
    orvel::ControlRole role;
};

constexpr RoleName kRoles[] = {{"ExpressionBox", orvel::ControlRole::ExpressionBox},
                               {"ResultBox", orvel::ControlRole::ResultBox},
                               {"ResultButton", orvel::ControlRole::ResultButton},
                               {"TopToggle", orvel::ControlRole::TopToggle},
                               {"MenuButton", orvel::ControlRole::MenuButton}};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: orvel_form_place TopToggle|MenuButton|ResultButton|ExpressionBox|ResultBox\n", stderr);
        return 2;
    }
    const orvel::Form& form = orvel::MainWindowForm();
    for (const RoleName& role : kRoles) {
        if (role.name != argv[1]) continue;
        const orvel::DialogUnits place = orvel::ControlWithRole(form, role.role)->place;
        std::printf("%d %d %d %d\n", place.x + place.width / 2, place.y + place.height / 2, form.width, form.height);
        return 0;
    }
    std::fprintf(stderr, "orvel_form_place: no control %s\n", argv[1]);
    return 2;
}
