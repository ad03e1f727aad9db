// Whether a side can capture on a field, and whether a move has won.
#pragma once

#include "core/strahlen.h"
#include "core/typen.h"

// Calls besuche(zeile, spalte, distanz) for every piece of seite that could
// move to (zeile, spalte) in one move, in the order of the eight rays; stops
// early when besuche returns false. On each ray only the nearest piece is
// seen: it is a capturer when it belongs to seite, its shape moves along the
// ray, and it is large or stands next to the field. The field itself is not read.
template <class Besuche>
void AngreiferAbsuchen(const TStellung& stellung, int zeile, int spalte, TSeite seite, Besuche besuche) {
    const int ziel = FeldNummer(zeile, spalte);
    for (int richtung = 1; richtung <= 8; ++richtung) {
        const TStrahl& strahl = Strahlen[ziel][richtung];
        for (int distanz = 1; distanz <= strahl.Laenge; ++distanz) {
            const int feld = strahl.Felder[distanz - 1];
            const TFeld& figur = stellung.AnFeld(feld);
            if (figur.Besitzer == Leer) continue;
            if (figur.Besitzer == seite && ZiehtEntlang(figur.Form, richtung) &&
                (figur.Groesse == Gross || distanz == 1) && !besuche(ZeileVon(feld), SpalteVon(feld), distanz))
                return;
            break;
        }
    }
}

bool FeldBedroht(const TStellung& stellung, int zeile, int spalte, TSeite seite);

// After the mover's move to (zeile, spalte) has been applied: the mover wins
// by standing on its goal row where the other side cannot capture at once,
// or by having taken the other side's last piece.
bool GewinnPruefen(const TStellung& stellung, int zeile, int spalte, TSeite ziehender, TSeite andere,
                   const TFigurenzahl& figurenzahl);
