#pragma once
#include <string>
#include <vector>

class QLineEdit;

namespace orvel {

// How wide box must be, frame and margins included, to show each of texts whole in its font
// without scrolling.
int BoxWidthFor(const QLineEdit& box, const std::vector<std::u16string>& texts);

}  // namespace orvel
