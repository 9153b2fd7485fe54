#pragma once
#include <QValidator>

#include <cstddef>
#include <functional>

namespace orvel {

// Keeps every character that comes into a line edit, typed, pasted or dropped, as the window's
// rule has it (TypedCharacters, dialog/typed_input.h). Refuses, and says so through refused, only
// a change that would leave the box holding more than capacity UTF-16 units: the box then stays
// as it was.
class TypedInputValidator : public QValidator {
    Q_OBJECT
public:
    TypedInputValidator(std::size_t capacity, std::function<void()> refused, QObject* parent);
    State validate(QString& input, int& position) const override;

private:
    std::size_t capacity_;
    std::function<void()> refused_;
};

}  // namespace orvel
