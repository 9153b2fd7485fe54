#include "win32/options_menu.h"

#include <algorithm>
#include <vector>

#include "dialog/menu_commands.h"
#include "dialog/scheme_colours.h"
#include "text/wide_text_windows.h"
#include "win32/user_language.h"
#include "win32/window_colours.h"

namespace orvel {

HMENU BuildOptionsMenu(const Translation& translation) {
    std::vector<HMENU> open{CreatePopupMenu()};
    for (const MenuEntry& entry : OptionsMenuEntries()) {
        HMENU menu = open.back();
        switch (entry.kind) {
        case MenuEntry::SubmenuStart: {
            HMENU submenu = CreatePopupMenu();
            AppendMenuW(menu, MF_STRING | MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), TranslatedText(translation, kMenuContext, entry.label).c_str());
            open.push_back(submenu);
            break;
        }
        case MenuEntry::SubmenuEnd:
            if (open.size() > 1) open.pop_back();
            break;
        case MenuEntry::Separator:
            // Still a separator, which the keys pass over, but drawn by the window.
            AppendMenuW(menu, MF_SEPARATOR | MF_OWNERDRAW, 0, nullptr);
            break;
        case MenuEntry::RadioItem: {
            AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(entry.commandId), TranslatedText(translation, kMenuContext, entry.label).c_str());
            // Drawn with the round bullet whenever it is checked.
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_FTYPE;
            info.fType = MFT_STRING | MFT_RADIOCHECK;
            SetMenuItemInfoW(menu, static_cast<UINT>(entry.commandId), FALSE, &info);
            break;
        }
        case MenuEntry::Command:
        case MenuEntry::CheckItem:  // drawn with the check mark whenever it is checked
            AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(entry.commandId),
                        WidenUtf8(MenuItemText(translation.Text(kMenuContext, entry.label),
                                               translation.Text(kMenuContext, CommandKeyText(entry.commandId))))
                            .c_str());
            break;
        }
    }
    return open.front();
}

namespace {

bool IsSeparator(UINT controlType, UINT itemId) { return controlType == ODT_MENU && itemId == 0; }

}  // namespace

bool MeasureMenuSeparator(MEASUREITEMSTRUCT& item, UINT dpi) {
    if (!IsSeparator(item.CtlType, item.itemID)) return false;
    // As high as the system's own separator; the items beside it give the width.
    item.itemHeight = static_cast<UINT>(MulDiv(9, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI));
    item.itemWidth = 0;
    return true;
}

bool DrawMenuSeparator(const DRAWITEMSTRUCT& item) {
    if (!IsSeparator(item.CtlType, item.itemID)) return false;
    const RECT& place = item.rcItem;
    // The menu has painted its background already: the line reads against what is there.
    COLORREF background = GetPixel(item.hDC, place.left, place.top);
    if (background == CLR_INVALID) background = GetSysColor(COLOR_MENU);
    const Rgb line = PartColour(RgbOf(GetSysColor(COLOR_MENUTEXT)), {RgbOf(background)});
    const int height = place.bottom - place.top;
    // One pixel at 96 dots per inch, in the middle, clear of the menu's edges.
    const int thickness = std::max(1, height / 9);
    const int inset = std::max(2, height / 2);
    const RECT drawn{place.left + inset, place.top + (height - thickness) / 2, place.right - inset,
                     place.top + (height - thickness) / 2 + thickness};
    HBRUSH brush = CreateSolidBrush(ToColorRef(line));
    FillRect(item.hDC, &drawn, brush);
    DeleteObject(brush);
    return true;
}

}  // namespace orvel
