// The game's words as the person reads them: the banner, how each game ended,
// and the moves as text. Whoever shows the game shows these; the tests
// compare against them.
#pragma once

#include <string>

#include "core/stellung.h"
#include "spiel/gespielterzug.h"
#include "spiel/spielbeobachter.h"

inline const std::string Bannertext = "Morvex – Brunic gegen den Computer";
inline const std::string KeinZugText = "Morvex kann nicht mehr ziehen. Du hast gewonnen!";

// The message that says how a game ended.
inline std::string Endetext(TSpielende grund) {
    switch (grund) {
        case TSpielende::Gewonnen: return "Du hast gewonnen!";
        case TSpielende::Verloren: return "Du hast verloren!";
        case TSpielende::GrundlinieNichtGeklaert: return "Du hast verloren! (nicht geklärter Grundlinienzug)";
        case TSpielende::ComputerGewinnt: return "Du hast verloren!!";
        case TSpielende::Aufgegeben: return "Du hast aufgegeben!";
        case TSpielende::ComputerOhneZug: return KeinZugText;
    }
    return {};
}

// A move as text: "B1 - D3" with its marks (" +", " #", "+#").
inline std::string ZugAlsText(const TGespielterZug& zug) {
    return ZugText(zug.Zug, zug.Geschlagen.has_value(), zug.Grundlinienzug);
}

// The human's move while it is entered: the piece picked up, or nothing valid yet.
inline std::string EingabeText(TFeldNr von) { return Feldtext(von) + " - ??"; }
inline const std::string EingabeLeerText = "?? - ??";
