// The status bar's words for what the rules and the computer's turn report
// as values: why a piece or move was refused, and a full move list. The
// screen reader says the same words.
#pragma once

#include <string>

#include "core/zugpruefung.h"

// Empty for Keiner.
std::string Regeltext(TRegelbruch bruch);

// A move list of the computer's turn was full.
std::string Ueberlauftext();
