#pragma once
#include <QValidator>

namespace orvel {

// Keeps every character that comes into a line edit, typed, pasted or dropped, as the window's
// rule has it (TypedCharacters, dialog/typed_input.h); rejects nothing.
class TypedInputValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

}  // namespace orvel
