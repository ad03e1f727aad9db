// The board as screen readers see it: a table of 6 x 6 cells in the order
// they are seen on the screen, each named with its field and its piece in
// German ("C5, weißer kleiner Kreis", "D3, leer"); the focus field is the
// focused cell and a selected piece's field is the selected one.
#pragma once

#include <QString>

#include "core/typen.h"

class TBrett;

// "weißer kleiner Kreis", "schwarzes großes Dreieck", ...; with the red and
// green pieces the colour words follow the pieces.
QString FigurBeschreibung(const TFeld& feld, bool rotGruen);

// Makes Qt ask for the board's table for every board, and tells screen
// readers where this board's focus field went.
void BrettZugangEinrichten(TBrett& brett);
