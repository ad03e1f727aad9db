// The engine's move list: a stack of at most 100 moves in a plain value, so
// that every level of the search keeps its own list without allocating.
#pragma once

#include <array>
#include <cstdint>

#include "core/typen.h"

constexpr std::int32_t MaxZuege = 100;

// Entry number Anzahl (stored at Zuege[Anzahl - 1]) is the top of the stack.
// A full list keeps its moves and counts in Verworfen the ones it turned
// away, so that whoever filled it can tell the user.
struct TZugListe {
    std::int32_t Anzahl = 0;
    std::int32_t Verworfen = 0;
    std::array<TFeldzug, MaxZuege> Zuege;
};

inline void ListeLeeren(TZugListe& liste) {
    liste.Anzahl = 0;
    liste.Verworfen = 0;
}

inline void ZugAblegen(TZugListe& liste, TFeldzug zug) { liste.Zuege[liste.Anzahl++] = zug; }

// Takes the top move off the list.
inline TFeldzug ZugHolen(TZugListe& liste) { return liste.Zuege[--liste.Anzahl]; }

inline bool ListeNichtLeer(const TZugListe& liste) { return liste.Anzahl != 0; }

// True while there is room; a full list counts the move it cannot take and stays as it is.
inline bool PlatzPruefen(TZugListe& liste) {
    if (liste.Anzahl < MaxZuege) return true;
    ++liste.Verworfen;
    return false;
}
