#pragma once
#include <string>

namespace orvel {

// The engine's one need of its surroundings: a modal warning that returns once dismissed.
class EngineNotifier {
public:
    virtual ~EngineNotifier() = default;
    virtual void ShowWarning(const std::string& text, const std::string& caption) = 0;
};

}  // namespace orvel
