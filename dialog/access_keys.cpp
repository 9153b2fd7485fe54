#include "dialog/access_keys.h"

#include "dialog/typed_input.h"

namespace orvel {

namespace {

// The English label's access letter.
constexpr char16_t kEnglishMenuLetter = u'm';

// A letter as the boxes type it, so that capitals and small letters match.
char16_t Small(char16_t letter) {
    const std::u16string small = TypedCharacters(std::u16string_view(&letter, 1));
    return small.size() == 1 ? small[0] : letter;
}

}  // namespace

std::u16string MenuAccessLetters(std::u16string_view menuLabel) {
    std::u16string letters;
    for (std::size_t i = 0; i + 1 < menuLabel.size(); ++i) {
        if (menuLabel[i] != u'&') continue;
        // "&&" shows one "&" and marks nothing.
        if (menuLabel[i + 1] != u'&') {
            letters += Small(menuLabel[i + 1]);
            break;
        }
        ++i;
    }
    if (letters != std::u16string(1, kEnglishMenuLetter)) letters += kEnglishMenuLetter;
    return letters;
}

AltKeyEffect EffectOfAltKey(const AltKey& key, std::u16string_view menuLabel) {
    if (key.control) return AltKeyEffect::AsUsual;
    const std::u16string letters = MenuAccessLetters(menuLabel);
    for (const char16_t letter : {key.character, key.latinLetter}) {
        if (letter != 0 && letters.find(Small(letter)) != std::u16string::npos) return AltKeyEffect::OpenOptionsMenu;
    }
    // Space, Enter and keys that type nothing are the platform's.
    return key.character <= u' ' ? AltKeyEffect::AsUsual : AltKeyEffect::Nothing;
}

}  // namespace orvel
