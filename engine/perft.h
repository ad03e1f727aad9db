// Counting the move sequences of a depth: the standard check of a move
// generator against another implementation.
#pragma once

#include <cstdint>

#include "core/maskenstellung.h"
#include "core/typen.h"

// The number of move sequences of tiefe plies (at least 1) from the position,
// seite moving first, listed by AlleZuegeErzeugen for both sides in turn. A
// list that overflows makes the count too low; verworfen gets the moves the
// full lists dropped, added up over the whole tree.
std::uint64_t Perft(const TStellung& stellung, TSeite seite, int tiefe, std::uint64_t& verworfen);

inline std::uint64_t Perft(const TStellung& stellung, TSeite seite, int tiefe) {
    std::uint64_t verworfen = 0;
    return Perft(stellung, seite, tiefe, verworfen);
}

// How perft counts the last ply: the moves of seite counted on the masks
// alone, without the list's limit of 100. mitBefehl counts the bits with the
// CPU's instruction, which only a CPU for which BitbefehlDa() holds may run;
// Perft uses it there.
int ZuegeZaehlen(const TMasken& masken, TSeite seite, bool mitBefehl = false);
bool BitbefehlDa();
