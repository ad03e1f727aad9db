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
struct TFigur {
    TFigurenform Form;
    TFigurengroesse Groesse;
    TSeite Besitzer;
};

// A field by its number 0..35 in the board scan order, row by row: how every
// part of the program names a field, and how the engine's tables and masks
// are indexed.
struct TFeldNr {
    std::uint8_t Nr;

    TFeldNr() = default;
    constexpr explicit TFeldNr(int nr) : Nr(static_cast<std::uint8_t>(nr)) {}
    constexpr TFeldNr(int zeile, int spalte) : TFeldNr((zeile - 1) * Brettgroesse + (spalte - 1)) {}
    constexpr int Zeile() const { return Nr / Brettgroesse + 1; }
    constexpr int Spalte() const { return Nr % Brettgroesse + 1; }
    // Indexes the tables directly.
    constexpr operator int() const { return Nr; }
    friend constexpr bool operator==(TFeldNr, TFeldNr) = default;
};

// The position: its 36 cells row by row, read and written by field number.
struct TStellung {
    std::array<TFigur, Brettgroesse * Brettgroesse> Felder;

    // Through data(): with std::array's operator[] GCC 12 gives the exchange
    // estimate's loop a few more instructions.
    TFigur& operator[](TFeldNr feld) { return Felder.data()[feld]; }
    const TFigur& operator[](TFeldNr feld) const { return Felder.data()[feld]; }
};

// Pieces left per side, indexed by Weiss and Schwarz.
using TFigurenzahl = std::array<std::int32_t, 2>;

static_assert(sizeof(TFigur) == 3);
static_assert(sizeof(TStellung) == 108);
static_assert(std::is_trivially_copyable_v<TStellung>);

constexpr bool AufDemBrett(int zeile, int spalte) {
    return zeile >= 1 && zeile <= Brettgroesse && spalte >= 1 && spalte <= Brettgroesse;
}

// The goal row of a side is the opponent's base line.
constexpr int Grundlinie(TSeite seite) { return seite == Weiss ? 6 : 1; }
constexpr int Zielreihe(TSeite seite) { return seite == Weiss ? 1 : 6; }

// A move: its source and target field, as the rules check it, the engine lists
// and searches it and the game records it.
struct TFeldzug {
    TFeldNr Von;
    TFeldNr Nach;

    friend constexpr bool operator==(TFeldzug, TFeldzug) = default;
};

static_assert(sizeof(TFeldzug) == 2);
static_assert(std::is_trivially_default_constructible_v<TFeldzug>);
static_assert(std::is_trivially_copyable_v<TFeldzug>);

// The eight directions in the one order every scan of the board uses. Row 1
// lies north: it is drawn at the top when the human plays Weiss.
enum TRichtung : std::uint8_t { Nord, Sued, West, Ost, Nordwest, Nordost, Suedwest, Suedost };
inline constexpr std::array<TRichtung, 8> Richtungen{Nord, Sued, West, Ost, Nordwest, Nordost, Suedwest, Suedost};

// One step in each direction, as a change of row and column.
struct TSchritt {
    int dZeile;
    int dSpalte;
};
inline constexpr std::array<TSchritt, 8> Schritte{
    {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

// The six kinds of piece, numbered 0..5; the tables of moves and values are indexed by it.
constexpr int Figurenart(TFigurenform form, TFigurengroesse groesse) { return form * 2 + groesse; }
constexpr int Figurenart(const TFigur& feld) { return Figurenart(feld.Form, feld.Groesse); }
