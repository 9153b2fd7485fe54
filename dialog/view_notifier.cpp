/*
 * Hands the engine's warnings to the window, translated; ShowErrorBox takes the caption first,
 * ShowWarning the text.
 */
#include "dialog/view_notifier.h"

#include "dialog/translation.h"
#include "dialog/window_view.h"

namespace orvel {

void ViewNotifier::ShowWarning(const std::string& text, const std::string& caption) {
    view_.ShowErrorBox(translation_.Text(kMessagesContext, caption), translation_.Text(kMessagesContext, text));
}

}  // namespace orvel
