#include "ui/lower_case_validator.h"

#include "dialog/typed_input.h"

namespace orvel {

QValidator::State LowerCaseValidator::validate(QString& input, int& position) const {
    // The caret is placed after the typed form of the text that stood before it, which may differ
    // in length.
    const QString before = QString::fromStdU16String(AsTyped(input.left(position).toStdU16String()));
    input = before + QString::fromStdU16String(AsTyped(input.mid(position).toStdU16String()));
    position = static_cast<int>(before.size());
    return Acceptable;
}

}  // namespace orvel
