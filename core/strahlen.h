// The geometry of the board for the hot loops: the ray of fields from every
// field in each direction, and what follows from the rays. Nothing here
// knows about pieces; how far each kind moves is in core/zugweisen.h.
#pragma once

#include <array>
#include <cstdint>

#include "core/bits.h"
#include "core/typen.h"

constexpr int Felderzahl = Brettgroesse * Brettgroesse;

constexpr TMaske ReihenMaske(int zeile) { return TMaske{(1u << Brettgroesse) - 1} << TFeldNr(zeile, 1); }

// North and west lead to lower field numbers, so the nearest field of such a
// ray is its highest bit; south and east lead to higher ones.
constexpr bool FuehrtAbwaerts(TRichtung richtung) {
    return Schritte[richtung].dZeile * Brettgroesse + Schritte[richtung].dSpalte < 0;
}

// The fields of one ray, nearest first, and the same fields as a mask.
struct TStrahl {
    TMaske Maske = 0;
    std::uint8_t Laenge = 0;
    std::array<TFeldNr, Brettgroesse - 1> Felder{};
};

// Strahlen[feld][richtung].
inline constexpr auto Strahlen = [] {
    std::array<std::array<TStrahl, 8>, Felderzahl> tabelle{};
    for (int feld = 0; feld < Felderzahl; ++feld)
        for (TRichtung richtung : Richtungen) {
            TStrahl& strahl = tabelle[feld][richtung];
            const TSchritt schritt = Schritte[richtung];
            int z = TFeldNr(feld).Zeile() + schritt.dZeile, s = TFeldNr(feld).Spalte() + schritt.dSpalte;
            for (; AufDemBrett(z, s); z += schritt.dZeile, s += schritt.dSpalte) {
                strahl.Felder[strahl.Laenge++] = TFeldNr(z, s);
                strahl.Maske |= FeldBit(TFeldNr(z, s));
            }
        }
    return tabelle;
}();

// The nearest field of the ray that is set in belegt, or -1 if none is.
constexpr int NaechstesBelegtes(TFeldNr feld, TRichtung richtung, TMaske belegt) {
    const TMaske treffer = Strahlen[feld][richtung].Maske & belegt;
    if (treffer == 0) return -1;
    return FuehrtAbwaerts(richtung) ? HoechstesFeld(treffer) : NiedrigstesFeld(treffer);
}

// The same as a one-bit mask, 0 if there is none, and without a branch, also
// for a direction known only at run time: 'treffer | 1' is never 0, and the
// final and drops the bit 0 it may add.
inline TMaske NaechstesBit(TFeldNr feld, TRichtung richtung, TMaske belegt) {
    const TMaske treffer = Strahlen[feld][richtung].Maske & belegt;
    const TMaske hoechstes = FeldBit(HoechstesFeld(treffer | 1)) & treffer, niedrigstes = treffer & (~treffer + 1);
    return FuehrtAbwaerts(richtung) ? hoechstes : niedrigstes;
}

// The steps from one field to another on a common line, and the direction of
// that line from the first (8 when they share none).
struct TLinie {
    std::uint8_t Abstand = 0;
    std::uint8_t Richtung = 8;
};
inline constexpr auto Linien = [] {
    std::array<std::array<TLinie, Felderzahl>, Felderzahl> tabelle{};
    for (auto& zeile : tabelle) zeile.fill(TLinie{});  // GCC 12 leaves all but the first entry zero otherwise
    for (int von = 0; von < Felderzahl; ++von)
        for (TRichtung richtung : Richtungen)
            for (int i = 0; i < Strahlen[von][richtung].Laenge; ++i)
                tabelle[von][Strahlen[von][richtung].Felder[i]] = {static_cast<std::uint8_t>(i + 1), richtung};
    return tabelle;
}();
