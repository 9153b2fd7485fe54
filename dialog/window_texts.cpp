/*
 * Keeps the English texts and their catalogue contexts in one table, which both lookups index by
 * the kind's numeric value. WindowLogic passes the pair to its translation and fills a "%s" only
 * afterwards.
 */
#include "dialog/window_texts.h"

#include <array>
#include <cstddef>

#include "dialog/translation.h"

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
// Stops the build when rows and kinds differ in number, as long as VersionLine stays the last
// kind; swapped rows still pass.
static_assert(kTexts.size() == static_cast<std::size_t>(WindowTextKind::VersionLine) + 1);

}  // namespace

std::string_view WindowText(WindowTextKind kind) { return kTexts[static_cast<std::size_t>(kind)].text; }

std::string_view WindowTextContext(WindowTextKind kind) { return kTexts[static_cast<std::size_t>(kind)].context; }

}  // namespace orvel
