// The program's pictures, drawn in code: the logo of the about window and the
// application icon. Both show pieces of the game on board fields.
#pragma once

#include <QIcon>
#include <QPixmap>

// 186 x 236, transparent around the board.
QPixmap LogoBild();

// 32 x 32.
QIcon AnwendungsIcon();

// The application icon's drawing at kante x kante, for the icon files of the desktops.
QPixmap SymbolBild(int kante);
