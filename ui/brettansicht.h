// The board view: draws the 6 x 6 board and the pieces of a position onto the
// paint box, in either orientation and colour scheme, and sets the coordinate
// labels beside it. It decides nothing and owns no game state: position,
// orientation and the selected field are read from the game's state.
#pragma once

#include <QLabel>
#include <array>

#include "core/typen.h"
#include "spiel/spielzustand.h"
#include "ui/brettgeometrie.h"
#include "ui/farben.h"
#include "ui/zeichenflaeche.h"

class TBrettansicht {
public:
    using TLabelreihe = std::array<QLabel*, Brettgroesse>;

    // spalten: the column labels under the board from left to right;
    // zeilen: the row labels beside it from bottom to top.
    TBrettansicht(TZeichenflaeche& paintBox, TLabelreihe spalten, TLabelreihe zeilen, const TSpielzustand& zustand);

    // Sets the edge of a field and the piece sizes derived from it.
    void FeldGroesseSetzen(int feldGroesse);
    int FeldGroesse() const { return feldGroesse_; }
    int GrossDurchmesser() const { return grossDurchmesser_; }
    int KleinDurchmesser() const { return kleinDurchmesser_; }
    // The paint box is the frame of 6 fields and one pixel line more.
    int BrettKante() const { return Geometrie().BrettKante(); }
    // Where the fields lie: turned by half a turn unless the human plays Weiss.
    TBrettGeometrie Geometrie() const { return TBrettGeometrie(feldGroesse_, !zustand_.SpielerWeiss); }

    TFeldFarben Feldfarben() const { return feldFarben_; }
    TFigurFarben Figurfarben() const { return figurFarben_; }

    void FeldZeichnen(int zeile, int spalte);
    void BrettZeichnen();
    void StellungZeichnen(const TStellung& stellung);
    // After the move has been applied to the game's position.
    void ZugZeichnen(TSeite seite, TZug zug);
    // Inverts the field's pixels; a second call restores them.
    void FeldMarkieren(int spalte, int zeile);
    void BeschriftungSetzen();

    // The paint event: the whole picture again.
    void Neuzeichnen();

    // The colour commands' part of the view: new colours, then the redraw
    // each command asks for.
    void SpielfeldFarbenWaehlen(TFeldFarben farben);
    void FigurenFarbenWaehlen(TFigurFarben farben);

private:
    void RahmenZeichnen();
    void FigurZeichnen(int zeile, int spalte, const TFeld& figur, TSeite seite);
    void MarkeWiederherstellen();

    TZeichenflaeche& paintBox_;
    TLabelreihe spaltenLabels_;
    TLabelreihe zeilenLabels_;
    const TSpielzustand& zustand_;

    int feldGroesse_ = 0;
    int grossDurchmesser_ = 0;
    int kleinDurchmesser_ = 0;
    TFeldFarben feldFarben_ = SpielfeldSchwarzWeiss;
    TFigurFarben figurFarben_ = FigurenSchwarzWeiss;
};
