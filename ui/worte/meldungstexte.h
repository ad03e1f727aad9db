// The status bar's words for what the game, the rules and the computer's turn
// report as values: the banner, how a game ended, why a piece or move was
// refused, and a full move list. The screen reader says the same words.
#pragma once

#include <string>

#include "core/zugpruefung.h"
#include "spiel/spielbeobachter.h"

// While the game waits for a start or a move.
std::string Bannertext();

// How the game ended, as the human is told.
std::string Endetext(TSpielende grund);

// Empty for Keiner.
std::string Regeltext(TRegelbruch bruch);

// The same as a spoken sentence: two of the messages end without a full stop, and before another sentence
// they would run into it.
std::string Regelsatz(TRegelbruch bruch);

// A move list of the computer's turn was full.
std::string Ueberlauftext();
