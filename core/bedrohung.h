// Whether a side can capture on a field, and whether a move has won.
#pragma once

#include "core/bits.h"
#include "core/lage.h"
#include "core/strahlen.h"
#include "core/typen.h"
#include "core/zugweisen.h"

// The pieces of either side that could move to ziel in one move, the fields
// of belegt counted as occupied: on each ray from ziel only the nearest piece
// can, and it does if its kind reaches ziel from there. ziel itself is not read.
inline TMaske Angreifer(const TMasken& masken, TFeldNr ziel, TMaske belegt) {
    TMaske naechste = 0, reichen = 0;
    for (TRichtung richtung : Richtungen) naechste |= NaechstesBit(ziel, richtung, belegt);
    for (int art = 0; art < 6; ++art) reichen |= masken.Art[art] & Wirkfelder[art][ziel];
    return naechste & reichen;
}

bool FeldBedroht(const TStellung& stellung, int zeile, int spalte, TSeite seite);

// After the mover's move to (zeile, spalte) has been applied: the mover wins
// by standing on its goal row where the other side cannot capture at once,
// or by having taken the other side's last piece.
bool GewinnPruefen(const TStellung& stellung, int zeile, int spalte, TSeite ziehender, TSeite andere,
                   const TFigurenzahl& figurenzahl);
