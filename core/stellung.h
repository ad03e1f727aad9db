// Operations on the position and moves that the game, the rules, the engine
// and the board view share, and the texts the player reads: field and move.
#pragma once

#include <cstdint>
#include <string>

#include "core/typen.h"

void Grundstellung(TStellung& stellung);

// Applies any move without testing it; a capture simply overwrites the target.
// Inline: the search applies every move it looks at.
inline void ZugAusfuehren(TStellung& stellung, TFeldzug zug) {
    stellung[zug.Nach] = stellung[zug.Von];
    stellung[zug.Von].Besitzer = Leer;
}

// Schwarz for Weiss, Weiss for anything else.
constexpr TSeite AndereSeite(TSeite seite) { return seite == Weiss ? Schwarz : Weiss; }

// "B1" for row 6, column 2: the column letter, then the rank 7 - row.
std::string Feldtext(TFeldNr feld);

// "B1 - D3", followed by " +" for a capture, " #" for a base-line move, "+#" for both.
std::string ZugText(TFeldzug zug, bool geschlagen, bool grundlinienzug);
