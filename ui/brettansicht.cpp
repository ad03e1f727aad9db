#include "ui/brettansicht.h"

#include "ui/runden.h"

TBrettansicht::TBrettansicht(TZeichenflaeche& paintBox, TLabelreihe spalten, TLabelreihe zeilen,
                             const TSpielzustand& zustand)
    : paintBox_(paintBox), spaltenLabels_(spalten), zeilenLabels_(zeilen), zustand_(zustand) {}

void TBrettansicht::FeldGroesseSetzen(int feldGroesse) {
    feldGroesse_ = feldGroesse;
    grossDurchmesser_ = GanzzahlGerundet(feldGroesse * 0.85);
    kleinDurchmesser_ = GanzzahlGerundet(feldGroesse * 0.6);
}

void TBrettansicht::FeldZeichnen(int zeile, int spalte) {
    const int f = feldGroesse_;
    paintBox_.StiftfarbeSetzen(clBlack);
    // The parity belongs to the cell, so it is the same in both orientations.
    paintBox_.PinselfarbeSetzen((zeile + spalte) % 2 == 1 ? feldFarben_.Hell : feldFarben_.Dunkel);
    const QPoint b = Geometrie().Bildschirmfeld({zeile, spalte});
    paintBox_.Rechteck((b.x() - 1) * f + 1, (b.y() - 1) * f + 1, b.x() * f, b.y() * f);
}

// Black under everything: the lines k * F that the fields leave uncovered
// make the grid between them three pixels wide.
void TBrettansicht::RahmenZeichnen() {
    paintBox_.StiftfarbeSetzen(clBlack);
    paintBox_.PinselfarbeSetzen(clBlack);
    paintBox_.Rechteck(0, 0, Brettgroesse * feldGroesse_ + 1, Brettgroesse * feldGroesse_ + 1);
}

void TBrettansicht::BrettZeichnen() {
    RahmenZeichnen();
    for (int zeile = 1; zeile <= Brettgroesse; ++zeile)
        for (int spalte = 1; spalte <= Brettgroesse; ++spalte) FeldZeichnen(zeile, spalte);
}

void TBrettansicht::StellungZeichnen(const TStellung& stellung) {
    RahmenZeichnen();
    for (int zeile = 1; zeile <= Brettgroesse; ++zeile)
        for (int spalte = 1; spalte <= Brettgroesse; ++spalte) {
            FeldZeichnen(zeile, spalte);
            const TFeld& feld = stellung(zeile, spalte);
            if (feld.Besitzer != Leer) FigurZeichnen(zeile, spalte, feld, feld.Besitzer);
        }
}

void TBrettansicht::FigurZeichnen(int zeile, int spalte, const TFeld& figur, TSeite seite) {
    const bool weiss = seite == Weiss;
    paintBox_.PinselfarbeSetzen(weiss ? figurFarben_.Weiss : figurFarben_.Schwarz);
    paintBox_.StiftfarbeSetzen(weiss ? figurFarben_.Schwarz : figurFarben_.Weiss);

    const QPoint mitte = Geometrie().Mitte({zeile, spalte});
    const int cx = mitte.x();
    const int cy = mitte.y();
    const int h = (figur.Groesse == Gross ? grossDurchmesser_ : kleinDurchmesser_) / 2;
    switch (figur.Form) {
        case Kreis: paintBox_.Ellipse(cx - h, cy - h, cx + h - 1, cy + h - 1); break;
        case Quadrat: paintBox_.Rechteck(cx - h, cy - h, cx + h - 1, cy + h - 1); break;
        case Dreieck: {
            // Base at the bottom, apex at the top, for both sides and orientations.
            const std::array<QPoint, 3> ecken{{{cx - h, cy + h - 1}, {cx + h - 1, cy + h - 1}, {cx, cy - h}}};
            paintBox_.Polygon(ecken);
            break;
        }
    }
}

void TBrettansicht::ZugZeichnen(TSeite seite, TZug zug) {
    FeldZeichnen(zug.VonZeile, zug.VonSpalte);
    FeldZeichnen(zug.NachZeile, zug.NachSpalte);
    FigurZeichnen(zug.NachZeile, zug.NachSpalte, zustand_.Stellung(zug.NachZeile, zug.NachSpalte), seite);
}

void TBrettansicht::FeldMarkieren(int spalte, int zeile) {
    const int f = feldGroesse_;
    const QPoint b = Geometrie().Bildschirmfeld({zeile, spalte});
    paintBox_.BereichInvertieren((b.x() - 1) * f + 1, (b.y() - 1) * f + 1, b.x() * f, b.y() * f);
}

void TBrettansicht::BeschriftungSetzen() {
    static constexpr char Spalten[] = "ABCDEF";
    static constexpr char Zeilen[] = "123456";
    for (int i = 0; i < Brettgroesse; ++i) {
        const int j = zustand_.SpielerWeiss ? i : Brettgroesse - 1 - i;
        spaltenLabels_[static_cast<std::size_t>(i)]->setText(QString(QChar::fromLatin1(Spalten[j])));
        zeilenLabels_[static_cast<std::size_t>(i)]->setText(QString(QChar::fromLatin1(Zeilen[j])));
    }
}

// A full redraw wipes the mark of a selected field; it is put back, so the
// field stays marked until the second click removes the mark. A game ended
// during the selection leaves no click to remove it, so then it goes.
void TBrettansicht::MarkeWiederherstellen() {
    if (zustand_.SpielLaeuft && zustand_.ErsterKlick)
        FeldMarkieren(zustand_.KlickZug.VonSpalte, zustand_.KlickZug.VonZeile);
}

void TBrettansicht::Neuzeichnen() {
    if (zustand_.FigurenZeigen)
        StellungZeichnen(zustand_.Stellung);
    else
        BrettZeichnen();
    MarkeWiederherstellen();
}

void TBrettansicht::SpielfeldFarbenWaehlen(TFeldFarben farben) {
    feldFarben_ = farben;
    // While no game runs this draws the empty board, also over a finished game's last position.
    if (zustand_.SpielLaeuft)
        StellungZeichnen(zustand_.Stellung);
    else
        BrettZeichnen();
    MarkeWiederherstellen();
}

// Without a running game nothing is drawn: the new colours show at the next paint or game.
void TBrettansicht::FigurenFarbenWaehlen(TFigurFarben farben) {
    figurFarben_ = farben;
    if (!zustand_.SpielLaeuft) return;
    StellungZeichnen(zustand_.Stellung);
    MarkeWiederherstellen();
}
