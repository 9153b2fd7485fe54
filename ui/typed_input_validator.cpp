#include "ui/typed_input_validator.h"

#include "dialog/typed_input.h"

namespace orvel {

namespace {

QString Typed(const QString& text) {
    return QString::fromStdU16String(TypedCharacters(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()))));
}

}  // namespace

QValidator::State TypedInputValidator::validate(QString& input, int& position) const {
    // A character may change length (a capital I with a dot gets two units, CR LF becomes one
    // blank), so the caret is placed after what became of the text before it.
    const QString before = Typed(input.left(position));
    input = before + Typed(input.mid(position));
    position = static_cast<int>(before.size());
    return Acceptable;
}

}  // namespace orvel
