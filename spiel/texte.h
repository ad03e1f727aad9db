// The moves as text, in the board's notation: a move as played and the
// human's move while it is entered. Whoever shows the game shows these; the
// tests compare against them. Sentences for the person are the window's.
#pragma once

#include <string>

#include "core/stellung.h"
#include "spiel/gespielterzug.h"

// A move as text: "B1 - D3" with its marks (" +", " #", "+#").
inline std::string ZugAlsText(const TGespielterZug& zug) {
    return ZugText(zug.Zug, zug.Geschlagen.has_value(), zug.Grundlinienzug);
}

// The human's move while it is entered: the piece picked up, or nothing valid yet.
inline std::string EingabeText(TFeldNr von) { return Feldtext(von) + " - ??"; }
inline const std::string EingabeLeerText = "?? - ??";
