#pragma once

// Resource and control ids shared by orvel.rc and the code. Plain macros: the resource compiler
// reads this file too.
#define IDD_ORVEL_DIALOG 103
#define IDD_ABOUTBOX 104
#define IDR_APPLICATION_ICON 128
#define IDI_ON_TOP 145
#define IDI_NOT_ON_TOP 147
#define IDR_HELP_PAGE 200

#define IDC_EXPRESSION 1000
#define IDC_RESULT_BOX 1001
#define IDC_RESULT_BUTTON 1002
#define IDC_VERSION_LINE 1015
#define IDC_HOME_LINK 1016
#define IDC_CONTACT_LINK 1017
#define IDC_MENU_BUTTON 1019
#define IDC_TOP_TOGGLE 1020

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
