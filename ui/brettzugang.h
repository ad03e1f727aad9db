// The board as screen readers see it: a table of 6 x 6 cells in the order
// they are seen on the screen, each named with its field and its piece in
// German ("C5, weißer kleiner Kreis", "D3, leer"); the focus field is the
// focused cell and a selected piece's field is the selected one. A cell
// whose name or selection changes says so, and so does the focus field.
#pragma once

#include <QString>

#include "core/typen.h"
#include "ui/brettgeometrie.h"

class TBrett;

// What a screen reader hears for the field: "C5, weißer kleiner Kreis", "D3, leer".
QString FeldName(const TBrett& brett, TFeldNr feld);

// Makes Qt ask for the board's table for every board, and tells screen
// readers where this board's focus field went and which cells changed.
void BrettZugangEinrichten(TBrett& brett);
