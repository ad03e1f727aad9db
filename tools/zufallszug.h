// A random opening move for the games the tools play without the window;
// they play every move as the game does (spiel/zugspielen.h).
#pragma once

#include <cstdint>
#include <random>

#include "engine/zugerzeugung.h"
#include "spiel/zugspielen.h"

// A move of the side to move drawn with zufall; false if it has none.
inline bool ZufallsZug(const TSpielzustand& zustand, std::mt19937& zufall, TFeldzug& zug) {
    TZugListe liste;
    AlleZuegeErzeugen(zustand.Stellung, zustand.AmZug, liste);
    if (!ListeNichtLeer(liste)) return false;
    zug = liste.Zuege[std::uniform_int_distribution<int>(0, liste.Anzahl - 1)(zufall)];
    return true;
}
