#include "win32/options_menu.h"

#include <vector>

#include "dialog/menu_commands.h"
#include "state/wide_text_windows.h"
#include "win32/user_language.h"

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
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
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

}  // namespace orvel
