/*
 * Finds attackers of a field through the position's masks, and decides wins.
 */
#include "core/bedrohung.h"

bool FeldBedroht(const TStellung& stellung, TFeldNr feld, TSeite seite) {
    const TMasken masken = MaskenAus(stellung);
    return (Angreifer(masken, feld, masken.Alle()) & masken.Seite[seite]) != 0;
}

bool GewinnPruefen(const TStellung& stellung, TFeldNr ziel, TSeite ziehender, TSeite andere,
                   const TFigurenzahl& figurenzahl) {
    // A threatened goal field wins only if andere has no pieces.
    if (ziel.Zeile() == Zielreihe(ziehender) && !FeldBedroht(stellung, ziel, andere)) return true;
    return figurenzahl[andere] == 0;
}
