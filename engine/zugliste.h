// The engine's move list: a stack of at most 100 moves in a plain value, so
// that every level of the search keeps its own list without allocating.
#pragma once

#include <array>
#include <cstdint>

#include "core/meldung.h"
#include "core/typen.h"

constexpr std::int32_t MaxZuege = 100;

struct TListenZug {
    std::int32_t VonZeile;
    std::int32_t VonSpalte;
    std::int32_t NachZeile;
    std::int32_t NachSpalte;
};

// Entry number Anzahl (stored at Zuege[Anzahl - 1]) is the top of the stack.
struct TZugListe {
    std::int32_t Anzahl = 0;
    std::array<TListenZug, MaxZuege> Zuege;
};

constexpr TZug AlsZug(const TListenZug& zug) {
    return ZugAus(zug.VonZeile, zug.VonSpalte, zug.NachZeile, zug.NachSpalte);
}

inline void ZugAblegen(TZugListe& liste, std::int32_t vonZeile, std::int32_t vonSpalte, std::int32_t nachZeile,
                       std::int32_t nachSpalte) {
    liste.Zuege[liste.Anzahl++] = {vonZeile, vonSpalte, nachZeile, nachSpalte};
}

inline void ZugHolen(TZugListe& liste, std::int32_t& vonZeile, std::int32_t& vonSpalte, std::int32_t& nachZeile,
                     std::int32_t& nachSpalte) {
    const TListenZug& zug = liste.Zuege[--liste.Anzahl];
    vonZeile = zug.VonZeile;
    vonSpalte = zug.VonSpalte;
    nachZeile = zug.NachZeile;
    nachSpalte = zug.NachSpalte;
}

inline bool ListeNichtLeer(const TZugListe& liste) { return liste.Anzahl != 0; }

inline constexpr const char* UeberlaufMeldung = "Stapelüberlauf - bitte Meldung an der Autor!";

// True while there is room; a full list reports the overflow and stays as it is.
inline bool PlatzPruefen(const TZugListe& liste, TMeldungsZiel& meldung) {
    if (liste.Anzahl < MaxZuege) return true;
    meldung.MeldungSetzen(UeberlaufMeldung);
    return false;
}
