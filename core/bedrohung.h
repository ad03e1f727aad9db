// Whether a side can capture on a field, and whether a move has won.
#pragma once

#include <utility>

#include "core/bits.h"
#include "core/maskenstellung.h"
#include "core/strahlen.h"
#include "core/typen.h"
#include "core/zugweisen.h"

// The pieces that could reach ziel on an empty board.
inline TMaske Reichende(const TMasken& masken, TFeldNr ziel) {
    TMaske reichende = 0;
    for (int art = 0; art < 6; ++art) reichende |= masken.Art[art] & Wirkfelder[ziel][art];
    return reichende;
}

// The nearest field of belegt on each of the eight rays from ziel.
inline TMaske Naechste(TFeldNr ziel, TMaske belegt) {
    return [&]<std::size_t... R>(std::index_sequence<R...>) { return (NaechstesBit(ziel, TRichtung(R), belegt) | ...); }
    (std::make_index_sequence<8>{});
}

// The pieces of either side that could move to ziel in one move, the fields
// of belegt counted as occupied: on each ray from ziel only the nearest piece
// can, and it does if its kind reaches ziel from there. ziel itself is not read.
inline TMaske Angreifer(const TMasken& masken, TFeldNr ziel, TMaske belegt) {
    return Reichende(masken, ziel) & Naechste(ziel, belegt);
}

bool FeldBedroht(const TStellung& stellung, TFeldNr feld, TSeite seite);

// After the mover's move to ziel has been applied: the mover wins
// by standing on its goal row where the other side cannot capture at once,
// or by having taken the other side's last piece.
bool GewinnPruefen(const TStellung& stellung, TFeldNr ziel, TSeite ziehender, TSeite andere,
                   const TFigurenzahl& figurenzahl);
