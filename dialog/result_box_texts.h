#pragma once
#include <string>
#include <vector>

#include "dialog/translation.h"

namespace orvel {

// The texts the result box must show whole, UTF-16: every hint in the translation's language with
// the blanks that pad it (quoting the widest signs), and a result of ordinary size in each number
// format. A longer number scrolls, as any text longer than its box does.
std::vector<std::u16string> ResultBoxTexts(const Translation& translation);

}  // namespace orvel
