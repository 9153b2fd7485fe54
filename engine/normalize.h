#pragma once
#include <string>

namespace orvel {

// Removes blanks, turns commas into points and removes CR LF pairs, in place.
void NormalizeExpression(std::string& text);

}  // namespace orvel
