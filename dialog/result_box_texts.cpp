#include "dialog/result_box_texts.h"

#include "dialog/window_texts.h"
#include "orvel/format.h"
#include "orvel/hint.h"
#include "orvel/settings.h"
#include "text/unicode_text.h"

namespace orvel {

namespace {

// What a hint that quotes would name at its widest: two of the broadest signs, and a symbol as
// broad as most fonts draw any.
std::string WidestQuote(HintKind kind) {
    if (kind == HintKind::SignsTogether) return "%#";
    if (kind == HintKind::UnknownSymbol) return "@";
    return {};
}

}  // namespace

std::vector<std::u16string> ResultBoxTexts(const Translation& translation) {
    std::vector<std::u16string> texts;
    for (auto kind = static_cast<int>(HintKind::EnterExpression); kind <= static_cast<int>(HintKind::TooLong); ++kind) {
        ExpressionHint hint;
        hint.kind = static_cast<HintKind>(kind);
        hint.quoted = WidestQuote(hint.kind);
        texts.push_back(Utf16FromUtf8(HintText(hint, translation.Text(kMessagesContext, MessageText(hint.kind)))));
    }
    // What the window itself says there.
    for (WindowTextKind kind : {WindowTextKind::PasteTooLong, WindowTextKind::HistoryNotKept}) {
        texts.push_back(Utf16FromUtf8(translation.Text(WindowTextContext(kind), WindowText(kind))));
    }
    // A negative fraction: every decimal Auto keeps, and the 32 bits a negative whole part shows
    // in octal and hex.
    constexpr double kOrdinary = -4.0 / 3.0;
    constexpr std::int32_t kAuto = -1;
    for (std::int32_t format : {Decimal, Octal, Hex, Exponent}) {
        texts.push_back(Utf16FromUtf8(ApplyNumberFormat(kOrdinary, format, FormatResult(kOrdinary, kAuto))));
    }
    return texts;
}

}  // namespace orvel
