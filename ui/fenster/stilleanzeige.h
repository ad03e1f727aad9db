// A label that screen readers read when asked but are not told about when its
// text changes: the clocks, which change every second and would drown
// everything else a reader has to say.
#pragma once

class QLabel;

// Call once, right after the label is made; its name stays its visible text.
void AnzeigeStillSchalten(QLabel& label);
