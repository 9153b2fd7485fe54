#pragma once
#include <string>
#include <string_view>

namespace orvel {

// Text pasted into the expression box, as the box keeps and shows it: blanks and line breaks at
// either end dropped, then every character as TypedCharacters makes it. Text copied from a page or
// another program computes as it reads, and nothing unseen stays in the box.
std::u16string AsTyped(std::u16string_view text);

// Characters typed into the expression box, as the box keeps them: capitals small; a line break
// (CR LF counts as one), a tab or a Unicode space becomes a blank; the minus sign U+2212 becomes
// '-', the times signs U+00D7 and U+22C5 '*', the division signs U+00F7 and U+2215 '/'.
std::u16string TypedCharacters(std::u16string_view text);

}  // namespace orvel
