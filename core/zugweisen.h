// How each kind of piece moves: the one table of the rules of movement, and
// Zugweite, the one place that says where a move along a line ends. The
// human move check, the generators, the threat test, the exchange estimate
// and perft all derive from these two.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/bits.h"
#include "core/strahlen.h"
#include "core/typen.h"

// A set of directions, bit r for direction r.
using TRichtungen = std::uint8_t;
constexpr TRichtungen Gerade = 1u << Nord | 1u << Sued | 1u << West | 1u << Ost;
constexpr TRichtungen Schraeg = 1u << Nordwest | 1u << Nordost | 1u << Suedwest | 1u << Suedost;

// A reach as long as the board: any distance along a free line.
constexpr int Unbegrenzt = Brettgroesse - 1;

struct TZugweise {
    TRichtungen Richtungen;
    int Reichweite;  // fields per move at most
};

// Indexed by Figurenart.
inline constexpr std::array<TZugweise, 6> Zugweisen{{
    {Gerade | Schraeg, Unbegrenzt},  // large circle
    {Gerade | Schraeg, 1},           // small circle
    {Gerade, Unbegrenzt},            // large square
    {Gerade, 1},                     // small square
    {Schraeg, Unbegrenzt},           // large triangle
    {Schraeg, 1},                    // small triangle
}};
static_assert(Figurenart(Kreis, Gross) == 0 && Figurenart(Quadrat, Klein) == 3 && Figurenart(Dreieck, Klein) == 5);

constexpr bool Zieht(int art, TRichtung richtung) { return ((Zugweisen[art].Richtungen >> richtung) & 1) != 0; }

// How many fields of the ray from feld, nearest first, a piece of this reach
// can move to: no farther than its reach, and no farther than the first
// occupied field, which ends the line. That field it may take if the piece on
// it is an opposing one, not if it is its own: this is the capture rule.
constexpr int Zugweite(TFeldNr feld, TRichtung richtung, int reichweite, TMaske eigene, TMaske gegner) {
    const TStrahl& strahl = Strahlen[feld][richtung];
    // One field: nothing can stand between.
    if (reichweite == 1) return strahl.Laenge != 0 && !Enthaelt(eigene, strahl.Felder[0]);
    const int hindernis = NaechstesBelegtes(feld, richtung, eigene | gegner);
    const int frei = hindernis < 0 ? strahl.Laenge : Linien[feld][hindernis].Abstand - 1 + Enthaelt(gegner, hindernis);
    return std::min(frei, reichweite);
}

// Wirkfelder[ziel][art]: the fields from which a piece of that kind reaches
// ziel on an empty board. With the nearest piece on each ray from ziel, this
// names the pieces that can capture there.
inline constexpr auto Wirkfelder = [] {
    std::array<std::array<TMaske, 6>, Felderzahl> tabelle{};
    for (int art = 0; art < 6; ++art)
        for (int von = 0; von < Felderzahl; ++von)
            for (TRichtung richtung : Richtungen) {
                if (!Zieht(art, richtung)) continue;
                const int weite = Zugweite(TFeldNr(von), richtung, Zugweisen[art].Reichweite, 0, 0);
                for (int i = 0; i < weite; ++i) tabelle[Strahlen[von][richtung].Felder[i]][art] |= FeldBit(von);
            }
    return tabelle;
}();
