#pragma once
#include <string>

#include "engine/notifier.h"

namespace orvel {

class WindowView;

// The engine's warnings, as error boxes of the window.
class ViewNotifier : public EngineNotifier {
public:
    explicit ViewNotifier(WindowView& view) : view_(view) {}
    void ShowWarning(const std::string& text, const std::string& caption) override;

private:
    WindowView& view_;
};

}  // namespace orvel
