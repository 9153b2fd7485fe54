#pragma once
#include <QValidator>

namespace orvel {

// Turns what is typed or pasted into a line edit into its typed form (dialog/typed_input.h);
// rejects nothing.
class LowerCaseValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

}  // namespace orvel
