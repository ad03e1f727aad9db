// Fixed-size data derived from a position for the hot loops: fields as the
// numbers 0..35, a 36-bit occupancy mask per side, and the eight rays of
// every field precomputed in the one direction order. TStellung stays the
// position; these only answer "where is the next piece on this ray" fast.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "core/typen.h"

// Field number 0..35, row by row: the board scan order.
constexpr int FeldNummer(int zeile, int spalte) { return (zeile - 1) * Brettgroesse + (spalte - 1); }
constexpr int ZeileVon(int feld) { return feld / Brettgroesse + 1; }
constexpr int SpalteVon(int feld) { return feld % Brettgroesse + 1; }

using TMaske = std::uint64_t;
constexpr TMaske FeldBit(int feld) { return TMaske{1} << feld; }
constexpr TMaske ReihenMaske(int zeile) { return TMaske{(1u << Brettgroesse) - 1} << FeldNummer(zeile, 1); }

// Directions 1, 3, 5, 6 lead to lower field numbers, 2, 4, 7, 8 to higher ones,
// so the nearest field of a ray is its highest or its lowest bit.
constexpr bool FuehrtAbwaerts(int richtung) { return richtung == 1 || richtung == 3 || richtung == 5 || richtung == 6; }

// The fields of one ray, nearest first, and the same fields as a mask.
struct TStrahl {
    TMaske Maske = 0;
    std::uint8_t Laenge = 0;
    std::array<std::uint8_t, Brettgroesse - 1> Felder{};
};

// Strahlen[feld][richtung] for directions 1..8; entry 0 is empty.
inline constexpr auto Strahlen = [] {
    std::array<std::array<TStrahl, 9>, Brettgroesse * Brettgroesse> tabelle{};
    for (int feld = 0; feld < Brettgroesse * Brettgroesse; ++feld) {
        for (int richtung = 1; richtung <= 8; ++richtung) {
            TStrahl& strahl = tabelle[feld][richtung];
            int z = ZeileVon(feld) + Richtungen[richtung].dZeile, s = SpalteVon(feld) + Richtungen[richtung].dSpalte;
            for (; AufDemBrett(z, s); z += Richtungen[richtung].dZeile, s += Richtungen[richtung].dSpalte) {
                strahl.Felder[strahl.Laenge++] = static_cast<std::uint8_t>(FeldNummer(z, s));
                strahl.Maske |= FeldBit(FeldNummer(z, s));
            }
        }
    }
    return tabelle;
}();

// The eight neighbours of every field: a small piece reaches only these.
inline constexpr auto Nachbarn = [] {
    std::array<TMaske, Brettgroesse * Brettgroesse> tabelle{};
    for (int feld = 0; feld < Brettgroesse * Brettgroesse; ++feld)
        for (int richtung = 1; richtung <= 8; ++richtung)
            if (Strahlen[feld][richtung].Laenge > 0) tabelle[feld] |= FeldBit(Strahlen[feld][richtung].Felder[0]);
    return tabelle;
}();

// The nearest field of the ray that is set in belegt, or -1 if none is.
inline int NaechstesBelegtes(int feld, int richtung, TMaske belegt) {
    const TMaske treffer = Strahlen[feld][richtung].Maske & belegt;
    if (treffer == 0) return -1;
    return FuehrtAbwaerts(richtung) ? 63 - std::countl_zero(treffer) : std::countr_zero(treffer);
}

// One step in richtung changes the field number by Versatz(richtung), as long
// as it lands on one of Landefelder[richtung]: a shift of a whole mask by
// Versatz, masked so, moves every piece one step without wrapping round an edge.
constexpr int Versatz(int richtung) {
    return Richtungen[richtung].dZeile * Brettgroesse + Richtungen[richtung].dSpalte;
}

inline constexpr auto Landefelder = [] {
    std::array<TMaske, 9> tabelle{};
    for (int feld = 0; feld < Brettgroesse * Brettgroesse; ++feld)
        for (int richtung = 1; richtung <= 8; ++richtung)
            if (Strahlen[feld][richtung].Laenge > 0) tabelle[richtung] |= FeldBit(Strahlen[feld][richtung].Felder[0]);
    return tabelle;
}();

// The fields each side occupies, derived from a position.
struct TBelegung {
    std::array<TMaske, 2> Seite{};  // indexed by Weiss and Schwarz

    TMaske Alle() const { return Seite[Weiss] | Seite[Schwarz]; }
};

// Row by row and without a branch per field: the owners of the fields follow
// no pattern a branch predictor could learn.
inline TBelegung BelegungAus(const TStellung& stellung) {
    TBelegung belegung;
    for (int zeile = 0; zeile < Brettgroesse; ++zeile) {
        TMaske weiss = 0, schwarz = 0;
        for (int spalte = 0; spalte < Brettgroesse; ++spalte) {
            const TSeite besitzer = stellung.Felder[zeile][spalte].Besitzer;
            weiss |= TMaske{besitzer == Weiss} << spalte;
            schwarz |= TMaske{besitzer == Schwarz} << spalte;
        }
        belegung.Seite[Weiss] |= weiss << (zeile * Brettgroesse);
        belegung.Seite[Schwarz] |= schwarz << (zeile * Brettgroesse);
    }
    return belegung;
}

// Keeps the masks in step with ZugAusfuehren for a move of seite.
inline void ZugEintragen(TBelegung& belegung, TSeite seite, int vonFeld, int nachFeld) {
    belegung.Seite[seite] = (belegung.Seite[seite] & ~FeldBit(vonFeld)) | FeldBit(nachFeld);
    belegung.Seite[seite == Weiss ? Schwarz : Weiss] &= ~FeldBit(nachFeld);
}
