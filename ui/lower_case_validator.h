#pragma once
#include <QValidator>

namespace orvel {

// Turns every letter typed or pasted into a line edit into lower case; rejects nothing.
class LowerCaseValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

}  // namespace orvel
