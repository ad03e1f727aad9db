// The last move of each side, beside the board, in its group box.
#pragma once

#include <QLabel>
#include <QString>

// Where the form puts a move's text in its box.
constexpr int ZugLabelLinks = 18;
constexpr int ZugLabelOben = 18;

// Shows a move's text at its place. The widest ("C6 - D6+#") would run over the box's frame
// there, in some fonts: such a text starts as far left as it must to end inside the frame.
void ZugLabelSetzen(QLabel* label, const QString& text);
