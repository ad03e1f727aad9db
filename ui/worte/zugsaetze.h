// The game's moves and ends told in whole German sentences, for screen
// readers: each move as it is played, the game read back from its list of
// moves, and why a game ended. Built from the game's values, never from what
// a label or the status bar shows.
#pragma once

#include <QString>
#include <cstddef>

#include "spiel/gespielterzug.h"
#include "spiel/spielbeobachter.h"
#include "spiel/spielzustand.h"

// Each move is told as the human's ("Du") or as Morvex's by its side against spielerseite, the human's.

// "Du ziehst mit dem kleinen Kreis von A2 nach B3 und schlägst das kleine Dreieck."
QString Zugsatz(const TGespielterZug& zug, TSeite spielerseite);

// As it is said when played, the answer first: the player's own move only by its fields and what it
// captured ("A2 nach B3, du schlägst das kleine Dreieck."), the computer's with what matters at its start
// ("Morvex schlägt deinen kleinen Kreis: B3 nach A2, kleines Dreieck."), a base-line move's warning after it.
QString Ansagesatz(const TGespielterZug& zug, TSeite spielerseite);

// What the player must do after a base-line move, or nothing: "Schlage ihn sofort, sonst hast du verloren."
QString Grundliniensatz(const TGespielterZug& zug, TSeite spielerseite);

// The plies read back by the keys: the last ones newest first, or the whole game from its start.
inline constexpr int LetzteZuegeAnzahl = 4;
QString LetzteZuege(const TSpielzustand& spiel);
QString GanzesSpiel(const TSpielzustand& spiel);
// The last ply in full, with its base-line warning.
QString LetzterZugVoll(const TSpielzustand& spiel);

// One ply of the game read back, numbered: "Zug 3: Du ziehst ...".
QString NummerierterZug(const TSpielzustand& spiel, std::size_t i);

// Why the game ended, in one sentence: whose piece stands where and cannot be
// taken, no piece left, the base-line move not answered, no move left, resigned.
QString Endeerklaerung(TSpielende grund, const TSpielzustand& zustand);
