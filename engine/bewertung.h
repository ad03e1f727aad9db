// All the game knowledge of the computer: material and positional values of
// the six piece kinds, and the score change a move brings to its mover.
#pragma once

#include <array>
#include <cstdint>

#include "core/stellung.h"
#include "core/typen.h"

struct TFigurenwert {
    std::int32_t Materialwert;
    // Positional value per field, rows and columns 1..6 at [row-1][column-1],
    // written for Weiss: row 1 is the goal row, row 6 the own base line.
    std::array<std::array<std::int32_t, Brettgroesse>, Brettgroesse> Feldwert;
};

// One entry per piece kind, at Figurenart(form, groesse).
struct TBewertungstabelle {
    std::array<TFigurenwert, 6> Eintraege;
};

constexpr void TabellenInit(TBewertungstabelle& tabelle) {
    constexpr std::int32_t Z = 999;  // the goal row outweighs all material on the board
    using Raster = std::array<std::array<std::int32_t, Brettgroesse>, Brettgroesse>;
    tabelle.Eintraege[Figurenart(Kreis, Gross)] = {30, Raster{{{Z, Z, Z, Z, Z, Z},
                                                               {0, 1, 1, 1, 1, 0},
                                                               {0, 1, 2, 2, 1, 0},
                                                               {0, 1, 2, 2, 1, 0},
                                                               {0, 1, 1, 1, 1, 0},
                                                               {0, 0, 0, 0, 0, 0}}}};
    tabelle.Eintraege[Figurenart(Kreis, Klein)] = {16, Raster{{{Z, Z, Z, Z, Z, Z},
                                                               {0, 2, 2, 2, 2, 0},
                                                               {0, 2, 2, 2, 2, 0},
                                                               {0, 2, 2, 2, 2, 0},
                                                               {0, 2, 2, 2, 2, 0},
                                                               {0, 0, 0, 0, 0, 0}}}};
    tabelle.Eintraege[Figurenart(Quadrat, Gross)] = {21, Raster{{{Z, Z, Z, Z, Z, Z},
                                                                 {0, 0, 0, 0, 0, 0},
                                                                 {0, 0, 0, 0, 0, 0},
                                                                 {0, 0, 0, 0, 0, 0},
                                                                 {0, 0, 0, 0, 0, 0},
                                                                 {3, 2, 2, 2, 2, 3}}}};
    tabelle.Eintraege[Figurenart(Quadrat, Klein)] = {10, Raster{{{Z, Z, Z, Z, Z, Z},
                                                                 {0, 1, 1, 1, 1, 0},
                                                                 {0, 1, 1, 1, 1, 0},
                                                                 {1, 1, 1, 1, 1, 1},
                                                                 {0, 1, 1, 1, 1, 0},
                                                                 {0, 1, 1, 1, 1, 0}}}};
    tabelle.Eintraege[Figurenart(Dreieck, Gross)] = {18, Raster{{{Z, Z, Z, Z, Z, Z},
                                                                 {0, 1, 1, 1, 1, 0},
                                                                 {0, 1, 2, 2, 1, 0},
                                                                 {0, 1, 2, 2, 1, 0},
                                                                 {0, 1, 1, 1, 1, 0},
                                                                 {0, -2, -2, -2, -2, 0}}}};
    tabelle.Eintraege[Figurenart(Dreieck, Klein)] = {11, Raster{{{Z, Z, Z, Z, Z, Z},
                                                                 {0, 1, 1, 1, 1, 0},
                                                                 {0, 1, 3, 3, 1, 0},
                                                                 {0, 1, 3, 3, 1, 0},
                                                                 {0, 1, 1, 1, 1, 0},
                                                                 {0, 0, 0, 0, 0, 0}}}};
}

// Filled once, at compile time, and only read afterwards.
inline constexpr TBewertungstabelle Bewertungstabelle = [] {
    TBewertungstabelle tabelle{};
    TabellenInit(tabelle);
    return tabelle;
}();

constexpr std::int32_t Materialwert(TFigurenform form, TFigurengroesse groesse) {
    return Bewertungstabelle.Eintraege[Figurenart(form, groesse)].Materialwert;
}

// The grid is read upside down for Schwarz; columns are never mirrored.
constexpr std::int32_t Lagewert(TFigurenform form, TFigurengroesse groesse, TSeite seite, TFeldNr feld) {
    const int rasterzeile = seite == Weiss ? feld.Zeile() : 7 - feld.Zeile();
    return Bewertungstabelle.Eintraege[Figurenart(form, groesse)].Feldwert[rasterzeile - 1][feld.Spalte() - 1];
}

// The positional values by side, piece kind and field number, and the
// material by piece kind: the same numbers laid out for the engine's inner loops.
inline constexpr auto Lagewerte = [] {
    std::array<std::array<std::array<std::int32_t, Brettgroesse * Brettgroesse>, 6>, 2> tabelle{};
    for (TSeite seite : {Weiss, Schwarz})
        for (TFigurenform form : {Kreis, Quadrat, Dreieck})
            for (TFigurengroesse groesse : {Gross, Klein})
                for (int feld = 0; feld < Brettgroesse * Brettgroesse; ++feld)
                    tabelle[seite][Figurenart(form, groesse)][feld] = Lagewert(form, groesse, seite, TFeldNr(feld));
    return tabelle;
}();

inline constexpr auto Materialwerte = [] {
    std::array<std::int32_t, 6> tabelle{};
    for (int art = 0; art < 6; ++art) tabelle[art] = Bewertungstabelle.Eintraege[art].Materialwert;
    return tabelle;
}();

// The score change of a move for its mover, read on the position before the
// move; a capture gains the victim's material and its positional value for its owner.
// Inline: the search scores every move it plays.
inline std::int32_t ZugBewerten(const TStellung& stellung, TSeite seite, TFeldzug zug) {
    const int art = Figurenart(stellung[zug.Von]);
    std::int32_t wert = Lagewerte[seite][art][zug.Nach] - Lagewerte[seite][art][zug.Von];
    const TFigur& ziel = stellung[zug.Nach];
    if (ziel.Besitzer != Leer)
        wert += Materialwerte[Figurenart(ziel)] + Lagewerte[AndereSeite(seite)][Figurenart(ziel)][zug.Nach];
    return wert;
}
