#include "ui/typed_input_validator.h"

#include <utility>

#include "dialog/typed_input.h"

namespace orvel {

namespace {

QString Typed(const QString& text) {
    return QString::fromStdU16String(TypedCharacters(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()))));
}

}  // namespace

TypedInputValidator::TypedInputValidator(std::size_t capacity, std::function<void()> refused, QObject* parent)
    : QValidator(parent), capacity_(capacity), refused_(std::move(refused)) {}

QValidator::State TypedInputValidator::validate(QString& input, int& position) const {
    // Kept as typed, a text shrinks to half at most (CR LF pairs).
    if (static_cast<std::size_t>(input.size()) <= 2 * capacity_) {
        // A character may change length (a capital I with a dot gets two units, CR LF becomes one
        // blank), so the caret is placed after what became of the text before it.
        const QString before = Typed(input.left(position));
        const QString typed = before + Typed(input.mid(position));
        if (static_cast<std::size_t>(typed.size()) <= capacity_) {
            input = typed;
            position = static_cast<int>(before.size());
            return Acceptable;
        }
    }
    refused_();
    return Invalid;
}

}  // namespace orvel
