// The checks of a human move: the first chosen field must hold an own piece,
// the second must give a move that obeys the rules of movement. A check
// answers with the rule that was broken; the position is never changed.
#pragma once

#include <cstdint>

#include "core/typen.h"

// Which rule a chosen piece or move breaks; the window words it.
enum class TRegelbruch : std::uint8_t {
    Keiner,
    FremdeFigur,            // the first field holds no own piece
    EigeneFigurGeschlagen,  // the target holds an own piece
    KreisRichtung,          // a circle moves straight or diagonally only
    QuadratRichtung,        // a square moves straight only
    DreieckRichtung,        // a triangle moves diagonally only
    ZuWeit,                 // a small piece moves one field only
    ZugwegBesetzt,          // a field between source and target is occupied
};

// Keiner when feld holds a piece of seite.
TRegelbruch FigurPruefen(const TStellung& stellung, TFeldNr feld, TSeite seite);

// Runs every test; each failing one overwrites the answer, so the user
// hears of the rule that was broken last.
TRegelbruch ZugPruefen(const TStellung& stellung, TFeldzug zug, TSeite seite);
