#pragma once
#include <string_view>

namespace orvel {

// Every text the engine has for a user, by kind: the checker's ten hints (None: no hint), the
// division warning with its caption, and the text of a failed request.
enum class MessageKind {
    None,
    EnterExpression,
    PasteNumber,
    PasteOperator,
    SignsTogether,    // quotes the two signs
    UnknownFunction,
    UnknownConstant,
    UnknownSymbol,    // quotes the character
    MissingOpen,
    MissingClose,
    MissingBoth,
    TooLong,          // selects what lies beyond kMaxExpressionLength
    DivisionWarning,
    DivisionCaption,
    Failure,
};

// A hint is one of None to TooLong.
using HintKind = MessageKind;

// The text as the user reads it, blanks included; in a hint "%s" stands for what it quotes.
std::string_view MessageText(MessageKind kind);

}  // namespace orvel
