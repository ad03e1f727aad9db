// Playing one move on the game's state: the one way a move is played, by the
// game and by every tool that plays games without a window.
#pragma once

#include "engine/zugwahl.h"
#include "spiel/gespielterzug.h"
#include "spiel/spielzustand.h"

// Plays zug for the side to move: scores it, counts a capture, applies it,
// records it in the game's list, hands the move to the other side and says
// what happened. The move must have passed the rules' checks.
TGespielterZug ZugSpielen(TSpielzustand& zustand, TFeldzug zug);

// What the computer's move choice reads of the game for the side to move.
TZugwahlEingabe ZugwahlEingabe(const TSpielzustand& zustand);
