#pragma once

class QLineEdit;

namespace orvel {

class Translation;

// How wide the result box must be, frame and margins included, to show in its font without
// scrolling each text it must show whole in translation's language (dialog/result_box_texts.h).
int ResultBoxWidth(const QLineEdit& box, const Translation& translation);

}  // namespace orvel
