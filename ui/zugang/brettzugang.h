// The board as screen readers see it: 6 x 6 cells, each named with its field
// and its piece in German ("C5, weißer kleiner Kreis", "D3, leer"), with the
// table interface in the board's own rows and columns (F3 is row 3, column 6,
// whichever way the board is turned); the focus field is the focused cell and
// a selected piece's field is the selected one. A cell whose name or
// selection changes says so, and so does the focus field.
//
// The board is a grouping, not a table, for Orca: in a table outside a
// document Orca reads the whole row whenever the focus changes rows (its
// setting "readFullRowInGUITable", on by default), six cells for each Up or
// Down. A cell whose parent is no table is read alone.
#pragma once

#include <QString>

#include "core/typen.h"
#include "ui/brett/brettgeometrie.h"
#include "ui/worte/farbschema.h"

class TBrett;
class TPartie;
struct TSpielzustand;

// What a screen reader hears for the field: "C5, weißer kleiner Kreis", "D3, leer"; figurfarben for the
// colours the pieces are shown in.
QString FeldName(const TSpielzustand& zustand, TFarbwahl figurfarben, TFeldNr feld);
QString FeldName(const TBrett& brett, TFeldNr feld);

// The cell's name: the field's, and ", gewählt" while it holds the piece picked up.
QString Zellname(const TBrett& brett, TFeldNr feld);

// Makes Qt ask for the board's table for every board, and tells screen
// readers where this board's focus field went and which cells changed: those
// the game's notification names, all of them for a new game, position or colours.
void BrettZugangEinrichten(TBrett& brett, const TPartie& partie);
