#pragma once
#include <stdexcept>
#include <string>

#include "orvel/messages.h"

namespace orvel {

// Raised when a token sequence that passed the checker cannot be reduced, or nesting runs
// deeper than the engine can take; a request reports it as Failed.
class InvalidArgument : public std::runtime_error {
public:
    InvalidArgument() : std::runtime_error(std::string(MessageText(MessageKind::Failure))) {}
};

}  // namespace orvel
