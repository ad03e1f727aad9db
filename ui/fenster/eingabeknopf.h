// Enter presses a focused button as Space does. Qt presses a button by
// Enter only as a dialog's default button, and the main window is no dialog;
// marking its buttons as defaults would also draw them otherwise.
#pragma once

class QAbstractButton;

// Call once for each button; the keypad's Enter counts only while no screen reader listens, as on the board.
void EingabeDrueckt(QAbstractButton& knopf);
