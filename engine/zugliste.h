// The engine's move list: a stack of at most 100 moves in a plain value, so
// that every level of the search keeps its own list without allocating.
#pragma once

#include <array>
#include <cstdint>

#include "core/meldung.h"
#include "core/typen.h"

constexpr std::int32_t MaxZuege = 100;

// Entry number Anzahl (stored at Zuege[Anzahl - 1]) is the top of the stack.
struct TZugListe {
    std::int32_t Anzahl = 0;
    std::array<TFeldzug, MaxZuege> Zuege;
};

inline void ZugAblegen(TZugListe& liste, TFeldzug zug) { liste.Zuege[liste.Anzahl++] = zug; }

// Takes the top move off the list.
inline TFeldzug ZugHolen(TZugListe& liste) { return liste.Zuege[--liste.Anzahl]; }

inline bool ListeNichtLeer(const TZugListe& liste) { return liste.Anzahl != 0; }

inline constexpr const char* UeberlaufMeldung = "Stapelüberlauf - bitte Meldung an der Autor!";

// True while there is room; a full list reports the overflow and stays as it is.
inline bool PlatzPruefen(const TZugListe& liste, TMeldungsZiel& meldung) {
    if (liste.Anzahl < MaxZuege) return true;
    meldung.MeldungSetzen(UeberlaufMeldung);
    return false;
}
