// A move as it was played: the side that made it, with which piece, what it took and
// what followed from it. The game keeps one per move in its list; the
// windows show and announce them; the tools count on them.
#pragma once

#include <cstdint>
#include <optional>

#include "core/typen.h"

// What a move meant for the game.
enum class TZugfolge : std::uint8_t {
    Weiter,    // the game goes on
    Gewonnen,  // the mover has won
    // The opponent's piece stood on the mover's base line, and the move did
    // not go onto that line: it is shown, but neither scored nor counted.
    GrundlinieNichtGeklaert,
    // The move went onto the base line, yet the opponent's piece still stands there.
    GrundlinieBesetzt,
};

struct TGespielterZug {
    TSeite Seite;
    TFeldzug Zug;
    TFigur Figur;                      // the piece that moved
    std::optional<TFigur> Geschlagen;  // the piece it took, counted as a capture (" +")
    bool Grundlinienzug;               // reaches the opposing base line (" #")
    TZugfolge Folge;

    // The mover has lost by this move.
    bool Verloren() const {
        return Folge == TZugfolge::GrundlinieNichtGeklaert || Folge == TZugfolge::GrundlinieBesetzt;
    }
};
