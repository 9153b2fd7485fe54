#pragma once
#include <string>

#include "orvel/notifier.h"

namespace orvel {

class Translation;
class WindowView;

// The engine's warnings, as error boxes of the window, in the user's language.
class ViewNotifier : public EngineNotifier {
public:
    ViewNotifier(WindowView& view, const Translation& translation) : view_(view), translation_(translation) {}
    void ShowWarning(const std::string& text, const std::string& caption) override;

private:
    WindowView& view_;
    const Translation& translation_;
};

}  // namespace orvel
