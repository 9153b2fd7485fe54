#pragma once
#include <QMargins>

class QWidget;

namespace orvel {

// The frame the window manager will put around window once it is shown, known before it is shown,
// so that the window can be placed by its outer rectangle without a jump after it appears. Empty
// where the desktop cannot tell.
QMargins ExpectedFrameMargins(const QWidget& window);

}  // namespace orvel
