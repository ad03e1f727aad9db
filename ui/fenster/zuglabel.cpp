#include "ui/fenster/zuglabel.h"

#include <algorithm>

void ZugLabelSetzen(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
    // The frame's line is the box's last column, and a column of space stays before it.
    const int platz = label->parentWidget()->width() - 2;
    label->move(std::min(ZugLabelLinks, platz - label->width()), ZugLabelOben);
}
