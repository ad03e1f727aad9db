#include "core/bedrohung.h"

bool FeldBedroht(const TStellung& stellung, int zeile, int spalte, TSeite seite) {
    const TMasken masken = MaskenAus(stellung);
    return (Angreifer(masken, TFeldNr(zeile, spalte), masken.Alle()) & masken.Seite[seite]) != 0;
}

bool GewinnPruefen(const TStellung& stellung, int zeile, int spalte, TSeite ziehender, TSeite andere,
                   const TFigurenzahl& figurenzahl) {
    if (zeile == Zielreihe(ziehender) && !FeldBedroht(stellung, zeile, spalte, andere)) return true;
    return figurenzahl[andere] == 0;
}
