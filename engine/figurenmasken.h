// The occupied fields of a position sorted by what their pieces can do:
// each side's fields, and the fields of pieces that move along rows and
// columns, along diagonals, and of large pieces. With these the exchange
// estimate finds the capturers of a field from masks alone.
#pragma once

#include "core/strahlen.h"
#include "core/typen.h"

struct TFigurenmasken {
    TBelegung Belegung;
    TMaske Gerade = 0;   // circles and squares
    TMaske Schraeg = 0;  // circles and triangles
    TMaske Gross = 0;
};

inline TFigurenmasken FigurenmaskenAus(const TStellung& stellung) {
    TFigurenmasken masken{BelegungAus(stellung)};
    for (TMaske belegt = masken.Belegung.Alle(); belegt != 0; belegt &= belegt - 1) {
        const int feld = std::countr_zero(belegt);
        const TFeld& figur = stellung.AnFeld(feld);
        if (figur.Form != Dreieck) masken.Gerade |= FeldBit(feld);
        if (figur.Form != Quadrat) masken.Schraeg |= FeldBit(feld);
        if (figur.Groesse == Gross) masken.Gross |= FeldBit(feld);
    }
    return masken;
}

// Keeps the masks in step with ZugAusfuehren: the piece of seite on von
// moves to nach, and whatever stood on nach is gone.
inline void ZugEintragen(TFigurenmasken& masken, TSeite seite, int vonFeld, int nachFeld) {
    ZugEintragen(masken.Belegung, seite, vonFeld, nachFeld);
    const auto verschieben = [vonFeld, nachFeld](TMaske& maske) {
        const TMaske dabei = (maske >> vonFeld) & 1;
        maske = (maske & ~(FeldBit(vonFeld) | FeldBit(nachFeld))) | (dabei << nachFeld);
    };
    verschieben(masken.Gerade);
    verschieben(masken.Schraeg);
    verschieben(masken.Gross);
}
