// The vocabulary every part of Morvex speaks: piece codes, one board cell,
// the whole position and a move. All of them are flat values that copy with
// one block copy, because the search copies a position into every level.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

enum TFigurenform : std::uint8_t { Kreis = 0, Quadrat = 1, Dreieck = 2 };
enum TFigurengroesse : std::uint8_t { Gross = 0, Klein = 1 };
// Leer only ever owns an empty cell; every side argument is Weiss or Schwarz.
enum TSeite : std::uint8_t { Weiss = 0, Schwarz = 1, Leer = 2 };

constexpr int Brettgroesse = 6;

// A running score beyond +-700 can only come from a piece on the opposing
// base line: that field is worth 999, all material of one side only 212.
constexpr std::int32_t Grundlinienschwelle = 700;

// One cell. Form and Groesse of an empty cell are stale and never read.
struct TFeld {
    TFigurenform Form;
    TFigurengroesse Groesse;
    TSeite Besitzer;
};

// The position: rows and columns 1..6, stored row by row.
struct TStellung {
    std::array<std::array<TFeld, Brettgroesse>, Brettgroesse> Felder;

    TFeld& operator()(int zeile, int spalte) { return Felder[zeile - 1][spalte - 1]; }
    const TFeld& operator()(int zeile, int spalte) const { return Felder[zeile - 1][spalte - 1]; }
    // By field number (zeile - 1) * 6 + (spalte - 1): the rows lie back to back.
    const TFeld& AnFeld(int feld) const { return Felder[0].data()[feld]; }
};

struct TZug {
    std::uint8_t VonZeile;
    std::uint8_t VonSpalte;
    std::uint8_t NachZeile;
    std::uint8_t NachSpalte;

    friend bool operator==(const TZug&, const TZug&) = default;
};

constexpr TZug ZugAus(int vonZeile, int vonSpalte, int nachZeile, int nachSpalte) {
    return TZug{static_cast<std::uint8_t>(vonZeile), static_cast<std::uint8_t>(vonSpalte),
                static_cast<std::uint8_t>(nachZeile), static_cast<std::uint8_t>(nachSpalte)};
}

// Pieces left per side, indexed by Weiss and Schwarz.
using TFigurenzahl = std::array<std::int32_t, 2>;

static_assert(sizeof(TFeld) == 3);
static_assert(sizeof(TStellung) == 108);
static_assert(sizeof(TZug) == 4);
static_assert(std::is_trivially_copyable_v<TStellung>);
static_assert(std::is_trivially_copyable_v<TZug>);

constexpr bool AufDemBrett(int zeile, int spalte) {
    return zeile >= 1 && zeile <= Brettgroesse && spalte >= 1 && spalte <= Brettgroesse;
}

// The goal row of a side is the opponent's base line.
constexpr int Grundlinie(TSeite seite) { return seite == Weiss ? 6 : 1; }
constexpr int Zielreihe(TSeite seite) { return seite == Weiss ? 1 : 6; }

// The eight directions, numbered 1..8 in the one order every scan uses:
// toward row 1, row 6, column 1, column 6, then the diagonals toward
// (1,1), (1,6), (6,1), (6,6).
struct TRichtung {
    int dZeile;
    int dSpalte;
};
constexpr std::array<TRichtung, 9> Richtungen{{
    {0, 0},  // unused, so that the numbers match the directions
    {-1, 0},
    {1, 0},
    {0, -1},
    {0, 1},
    {-1, -1},
    {-1, 1},
    {1, -1},
    {1, 1},
}};

// Circles use directions 1..8, squares the straight 1..4, triangles the diagonal 5..8.
constexpr int ErsteRichtung(TFigurenform form) { return form == Dreieck ? 5 : 1; }
constexpr int LetzteRichtung(TFigurenform form) { return form == Quadrat ? 4 : 8; }
constexpr bool ZiehtEntlang(TFigurenform form, int richtung) {
    return richtung >= ErsteRichtung(form) && richtung <= LetzteRichtung(form);
}
