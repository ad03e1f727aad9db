// The two steps of a game the tools play without the window: a random
// opening move, and a move carried out on the game state as the game
// control does it.
#pragma once

#include <cstdint>
#include <random>

#include "core/bedrohung.h"
#include "core/stellung.h"
#include "engine/bewertung.h"
#include "engine/zugerzeugung.h"
#include "engine/zugwahl.h"
#include "spiel/spielzustand.h"

// A move of the side to move drawn with zufall; false if it has none.
inline bool ZufallsZug(const TSpielzustand& zustand, std::mt19937& zufall, TZug& zug) {
    TZugListe liste;
    AlleZuegeErzeugen(zustand.Stellung, zustand.AmZug, liste);
    if (!ListeNichtLeer(liste)) return false;
    zug = AlsZug(liste.Zuege[std::uniform_int_distribution<int>(0, liste.Anzahl - 1)(zufall)]);
    return true;
}

// What the computer's move choice reads of the game, the score seen from the side to move.
inline TZugwahlEingabe Lage(const TSpielzustand& zustand) {
    return {zustand.Stellung, zustand.AmZug, zustand.Spielbewertung, zustand.Zugzahl};
}

// Plays zug for the side to move: the position, the opponent's piece count,
// and the score, which is kept from the view of the side to move, as the
// computer's turn expects it. bewertung gets the mover's score after its
// move. True if the move has won the game.
inline bool ZugSpielen(TSpielzustand& zustand, const TZug& zug, std::int32_t& bewertung) {
    const TSeite seite = zustand.AmZug, andere = AndereSeite(seite);
    bewertung = zustand.Spielbewertung + ZugBewerten(zustand.Stellung, seite, zug);
    if (zustand.Stellung(zug.NachZeile, zug.NachSpalte).Besitzer == andere) --zustand.Figurenzahl[andere];
    ZugAusfuehren(zustand.Stellung, zug);
    zustand.Spielbewertung = -bewertung;
    zustand.AmZug = andere;
    return GewinnPruefen(zustand.Stellung, zug.NachZeile, zug.NachSpalte, seite, andere, zustand.Figurenzahl);
}
