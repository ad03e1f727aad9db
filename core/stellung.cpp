/*
 * Sets up the start position and builds the field and move texts the player reads.
 */
#include "core/stellung.h"

namespace {

// The row reads the same from both ends, so one table serves both sides, and equal shapes face
// each other in every column.
constexpr std::array<TFigurenform, Brettgroesse> Aufstellung{Quadrat, Dreieck, Kreis, Kreis, Dreieck, Quadrat};

void ReiheBesetzen(TStellung& stellung, int zeile, TSeite besitzer, TFigurengroesse groesse) {
    for (int spalte = 1; spalte <= Brettgroesse; ++spalte)
        stellung[TFeldNr(zeile, spalte)] = TFigur{Aufstellung[spalte - 1], groesse, besitzer};
}

}  // namespace

// Every cell gets its owner anew, so the board of a finished game can be passed in without
// clearing it first.
void Grundstellung(TStellung& stellung) {
    ReiheBesetzen(stellung, 1, Schwarz, Gross);
    ReiheBesetzen(stellung, 2, Schwarz, Klein);
    // Only the owner of the empty rows is set; their shape and size bytes stay as they were.
    for (int zeile = 3; zeile <= 4; ++zeile)
        for (int spalte = 1; spalte <= Brettgroesse; ++spalte) stellung[TFeldNr(zeile, spalte)].Besitzer = Leer;
    ReiheBesetzen(stellung, 5, Weiss, Klein);
    ReiheBesetzen(stellung, 6, Weiss, Gross);
}

std::string Feldtext(TFeldNr feld) {
    return {static_cast<char>('A' + feld.Spalte() - 1), static_cast<char>('0' + 7 - feld.Zeile())};
}

std::string ZugText(TFeldzug zug, bool geschlagen, bool grundlinienzug) {
    std::string text = Feldtext(zug.Von) + " - " + Feldtext(zug.Nach);
    if (geschlagen && grundlinienzug)
        text += "+#";
    else if (geschlagen)
        text += " +";
    else if (grundlinienzug)
        text += " #";
    return text;
}
