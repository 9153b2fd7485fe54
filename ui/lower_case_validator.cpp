#include "ui/lower_case_validator.h"

namespace orvel {

QValidator::State LowerCaseValidator::validate(QString& input, int& position) const {
    // A few letters have longer small forms, so the caret is placed after the lower-cased
    // text that stood before it.
    const QString before = input.left(position).toLower();
    input = before + input.mid(position).toLower();
    position = static_cast<int>(before.size());
    return Acceptable;
}

}  // namespace orvel
