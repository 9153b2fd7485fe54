#include "dialog/window_texts.h"

#include <array>
#include <cstddef>

#include "dialog/product.h"
#include "dialog/translation.h"
#include "engine/result_display.h"
#include "engine/unicode_text.h"

namespace orvel {

namespace {

// Indexed by WindowTextKind: the catalogues' context (the form the text shows in) and the text.
struct KindText {
    std::string_view context;
    std::string_view text;
};
constexpr std::array<KindText, 10> kTexts{{
    {kMainWindowContext, "Top / No-top toggle"},
    {kMainWindowContext, "Result (Enter)"},
    {kAboutBoxContext, "Send e-mail to support"},
    {kAboutBoxContext, "Go to the home page"},
    {kAboutBoxContext, "About Orvel"},
    {kMainWindowContext, ", %s selected"},
    {kMainWindowContext, "Too long to paste"},
    {kMainWindowContext, "History not kept"},
    {kMessagesContext, "No program could open the help page. Open it in a web browser:\n%s"},
    {kAboutBoxContext, "Orvel ver. %s"},
}};
static_assert(kTexts.size() == static_cast<std::size_t>(WindowTextKind::VersionLine) + 1);

}  // namespace

std::u16string_view Trimmed(std::u16string_view text) {
    constexpr std::u16string_view kBlanks = u" \t\n\r\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::u16string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view WindowText(WindowTextKind kind) { return kTexts[static_cast<std::size_t>(kind)].text; }

std::string_view WindowTextContext(WindowTextKind kind) { return kTexts[static_cast<std::size_t>(kind)].context; }

std::string WebAddress(std::string_view setting) { return std::string(setting) + "?from=" + kProductName; }

std::u16string SpokenResult(const ShownResult& shown, std::u16string_view selectionPattern) {
    if (shown.number) return WithoutGroupSeparators(Trimmed(shown.text));
    std::u16string spoken(Trimmed(shown.text));
    const std::u16string_view hintSelection = shown.hintSelection;
    if (Trimmed(hintSelection).empty()) return spoken;
    const std::u16string pattern(selectionPattern);
    const std::size_t slot = pattern.find(u"%s");
    return spoken + pattern.substr(0, slot) + std::u16string(hintSelection) + pattern.substr(slot + 2);
}

}  // namespace orvel
