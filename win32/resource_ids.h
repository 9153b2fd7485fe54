#pragma once

// Resource ids shared by orvel.rc and the code. Plain macros: the resource compiler reads this
// file too.
#define IDR_APPLICATION_ICON 128
#define IDI_ON_TOP 145
#define IDI_NOT_ON_TOP 147

#ifndef RC_INVOKED
#include "dialog/form.h"

// The controls' ids, as the forms give them.
inline constexpr int IDC_EXPRESSION = orvel::kExpressionBoxId;
inline constexpr int IDC_RESULT_BOX = orvel::kResultBoxId;
inline constexpr int IDC_RESULT_BUTTON = orvel::kResultButtonId;
inline constexpr int IDC_VERSION_LINE = orvel::kVersionLineId;
inline constexpr int IDC_HOME_LINK = orvel::kHomeLinkId;
inline constexpr int IDC_CONTACT_LINK = orvel::kContactLinkId;
inline constexpr int IDC_MENU_BUTTON = orvel::kMenuButtonId;
inline constexpr int IDC_TOP_TOGGLE = orvel::kTopToggleId;
#endif
