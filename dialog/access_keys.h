#pragma once
#include <string>
#include <string_view>

namespace orvel {

// A key pressed with Alt held, as a front end sees it.
struct AltKey {
    // What the key types in the active keyboard layout; 0 when nothing.
    char16_t character = 0;
    // The key's letter on a Latin keyboard, 'a' to 'z': the active layout's when that is Latin,
    // else the one at the key's place (the Cyrillic ь sits where M is); 0 when it has none.
    char16_t latinLetter = 0;
    // Ctrl held too: AltGr on Windows, which types a layout's third characters.
    bool control = false;
};

enum class AltKeyEffect {
    OpenOptionsMenu,  // an access key of the Menu button
    AsUsual,          // the platform's: AltGr types, Alt+Space opens the window menu
    Nothing,          // any other key: nothing is typed, nothing beeps
};

// The access keys of the Menu button, small letters: the one its label as shown marks with "&",
// then M, the English one that the help page names, when the label marks another. So Alt+M opens
// the menu in every language and with any keyboard layout: a Russian label marks М, which a
// Latin layout cannot type.
std::u16string MenuAccessLetters(std::u16string_view menuLabel);

// What a key pressed with Alt does in the window whose Menu button reads menuLabel. The dialog
// manager of a toolkit finds the label's own letter first; this also finds the other one.
AltKeyEffect EffectOfAltKey(const AltKey& key, std::u16string_view menuLabel);

}  // namespace orvel
