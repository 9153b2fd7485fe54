#pragma once
#include <QString>

#include "engine/typed_text.h"

namespace orvel {

// The engine's view of the expression box: one byte per QChar, so that hint positions are
// positions in the box. ASCII passes as it is; any other QChar becomes a stand-in byte that no
// character class accepts, with the character as typed kept for the "Unknown symbol" hint (a
// surrogate pair is kept whole at its first position).
TypedText TypedTextOfBox(const QString& boxText);

// end widened so that a selection never ends between the two halves of a surrogate pair.
qsizetype EndOutsideSurrogatePair(const QString& text, qsizetype end);

}  // namespace orvel
