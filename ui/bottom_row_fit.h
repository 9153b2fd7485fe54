#pragma once

class QLineEdit;
class QPushButton;

namespace orvel {

// Makes the Menu and Result buttons wide enough for their texts, taking the room from the result
// box; the English texts fit as the form has them.
void FitBottomRowButtons(QPushButton& menuButton, QLineEdit& resultBox, QPushButton& resultButton);

// How wide button must be to show its text whole.
int NeededWidth(const QPushButton& button);

}  // namespace orvel
