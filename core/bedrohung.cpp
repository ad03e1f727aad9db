#include "core/bedrohung.h"

bool FeldBedroht(const TStellung& stellung, int zeile, int spalte, TSeite seite) {
    bool bedroht = false;
    AngreiferAbsuchen(stellung, zeile, spalte, seite, [&](int, int, int) {
        bedroht = true;
        return false;
    });
    return bedroht;
}

bool GewinnPruefen(const TStellung& stellung, int zeile, int spalte, TSeite ziehender, TSeite andere,
                   const TFigurenzahl& figurenzahl) {
    if (zeile == Zielreihe(ziehender) && !FeldBedroht(stellung, zeile, spalte, andere)) return true;
    return figurenzahl[andere] == 0;
}
