#pragma once
#include <windows.h>

#include <string_view>
#include <vector>

#include "dialog/form.h"

namespace orvel {

// A window's styles beside its form.
struct DialogFrame {
    DWORD style;
    DWORD exStyle;
    std::wstring_view caption;
};

// An extended dialog template in memory, built from form in its 8-point "MS Shell Dlg" font, for
// DialogBoxIndirectParamW: the controls with their English texts, in tab order. Kept in DWORDs,
// as the dialog manager wants it aligned.
std::vector<DWORD> DialogTemplate(const Form& form, const DialogFrame& frame);

}  // namespace orvel
